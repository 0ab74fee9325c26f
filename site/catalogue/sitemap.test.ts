import { describe, expect, test } from "vitest";
import { PROBLEMS } from "./catalogue.ts";
import { decodeIslandProps, encodeIslandProps, escapePropsAttribute, unescapePropsAttribute } from "./island-props.ts";
import { naturalCompare, pageAddresses, sitemapIndexXml, sitemapXml } from "./sitemap.ts";

describe("natural order", () => {
  test.each([
    ["/problems/3sum", "/problems/4sum"],
    ["/problems/4sum", "/problems/132-pattern"],
    ["/problems/range-sum-query-2d-immutable", "/problems/range-sum-query-immutable"],
    ["/problems/word-search", "/problems/word-search-ii"],
    ["/", "/about"],
    ["/problems/new-21-game", "/problems/new-100-game"],
  ])("%s before %s", (a, b) => {
    expect(naturalCompare(a, b)).toBeLessThan(0);
    expect(naturalCompare(b, a)).toBeGreaterThan(0);
  });

  test("454 addresses, in the order the sitemap begins and ends with", () => {
    const addresses = pageAddresses(PROBLEMS);
    expect(addresses).toHaveLength(454);
    expect(addresses.slice(0, 9)).toEqual([
      "/", "/about", "/download", "/list", "/problems/3sum", "/problems/4sum", "/problems/132-pattern",
      "/problems/accounts-merge", "/problems/add-binary",
    ]);
    expect(addresses.slice(-3)).toEqual(["/problems/word-search", "/problems/word-search-ii", "/problems/zigzag-conversion"]);
  });
});

describe("sitemap files", () => {
  const origin = "https://example.org";

  test("the index points at the one sitemap, on one line", () => {
    expect(sitemapIndexXml(origin)).toBe(
      '<?xml version="1.0" encoding="UTF-8"?><sitemapindex xmlns="http://www.sitemaps.org/schemas/sitemap/0.9"><sitemap><loc>https://example.org/sitemap-0.xml</loc></sitemap></sitemapindex>',
    );
  });

  test("the sitemap lists each page address with a loc alone, on one line", () => {
    const xml = sitemapXml(origin, PROBLEMS);
    expect(xml).not.toContain("\n");
    expect(xml.match(/<url>/g)).toHaveLength(454);
    expect(xml).toContain("<url><loc>https://example.org/</loc></url><url><loc>https://example.org/about</loc></url>");
    expect(xml).not.toMatch(/lastmod|changefreq|priority|\.html/);
    expect(xml.startsWith('<?xml version="1.0" encoding="UTF-8"?><urlset xmlns="http://www.sitemaps.org/schemas/sitemap/0.9" xmlns:news=')).toBe(true);
  });
});

describe("island props", () => {
  test.each([
    [{ slug: "two-sum", title: "Two Sum" }, '{"slug":[0,"two-sum"],"title":[0,"Two Sum"]}'],
    [{ slot: "code", slug: "min-stack", runnable: null }, '{"slot":[0,"code"],"slug":[0,"min-stack"],"runnable":[0,null]}'],
    [{ c: { args: [[14, 29, 8, 36, 19], 43], expected: [0, 1] } }, '{"c":[0,{"args":[1,[[1,[[0,14],[0,29],[0,8],[0,36],[0,19]]],[0,43]]],"expected":[1,[[0,0],[0,1]]]}]}'],
    [{ empty: [], no: false, text: "Pow(x, n) Loading the editor…" }, '{"empty":[1,[]],"no":[0,false],"text":[0,"Pow(x, n) Loading the editor…"]}'],
    [{}, "{}"],
  ])("%j", (props, text) => {
    expect(encodeIslandProps(props)).toBe(text);
    expect(decodeIslandProps(text)).toEqual(props);
  });

  test("one Problem record of the catalogue", () => {
    expect(encodeIslandProps({ p: { ...PROBLEMS[0], lists: [...PROBLEMS[0].lists] } })).toBe(
      '{"p":[0,{"slug":[0,"contains-duplicate"],"title":[0,"Contains Duplicate"],"topic":[0,"arrays-hashing"],"difficulty":[0,"Easy"],"lists":[1,[[0,"blind75"],[0,"core150"],[0,"extended250"],[0,"all"]]],"video":[0,"3OamzN90kPg"]}]}',
    );
  });

  test("only tags 0 and 1 decode", () => {
    expect(() => decodeIslandProps('{"d":[3,"2020-01-01"]}')).toThrow(/unexpected tag/);
    expect(() => decodeIslandProps('{"a":[0,[1,2]]}')).toThrow(/tag 1/);
  });

  test("attribute text escapes the double quote", () => {
    const json = encodeIslandProps({ slug: "two-sum" });
    expect(escapePropsAttribute(json)).toBe("{&quot;slug&quot;:[0,&quot;two-sum&quot;]}");
    expect(unescapePropsAttribute(escapePropsAttribute(json))).toBe(json);
  });
});
