// The two sitemap files: an index pointing at the one sitemap, and the sitemap listing every page address
// without extension, in natural order ("4sum" before "132-pattern").
import type { Problem } from "./catalogue.ts";

const isDigit = (c: number) => c >= 48 && c <= 57;

/** Compares two addresses character by character, except that runs of digits compare by their value. */
export function naturalCompare(a: string, b: string): number {
  let i = 0;
  let j = 0;
  while (i < a.length && j < b.length) {
    const ca = a.charCodeAt(i);
    const cb = b.charCodeAt(j);
    if (isDigit(ca) && isDigit(cb)) {
      let ei = i;
      let ej = j;
      while (ei < a.length && isDigit(a.charCodeAt(ei))) ei++;
      while (ej < b.length && isDigit(b.charCodeAt(ej))) ej++;
      const da = a.slice(i, ei).replace(/^0+(?=\d)/, "");
      const db = b.slice(j, ej).replace(/^0+(?=\d)/, "");
      // Without leading zeros the longer run is the larger number; equal lengths compare as text.
      if (da.length !== db.length) return da.length - db.length;
      if (da !== db) return da < db ? -1 : 1;
      i = ei;
      j = ej;
      continue;
    }
    if (ca !== cb) return ca - cb;
    i++;
    j++;
  }
  return (a.length - i) - (b.length - j);
}

/** Every page address, extensionless, in sitemap order. */
export function pageAddresses(problems: readonly Problem[]): string[] {
  return ["/", "/about", "/download", "/list", ...problems.map((p) => `/problems/${p.slug}`)].sort(naturalCompare);
}

const XML_DECLARATION = '<?xml version="1.0" encoding="UTF-8"?>';
const SITEMAP_NS = "http://www.sitemaps.org/schemas/sitemap/0.9";

const escapeXml = (text: string) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");

/** "/sitemap-index.xml": one line, no dates. `origin` is the public site's origin without a final "/". */
export function sitemapIndexXml(origin: string): string {
  return `${XML_DECLARATION}<sitemapindex xmlns="${SITEMAP_NS}"><sitemap><loc>${escapeXml(origin)}/sitemap-0.xml</loc></sitemap></sitemapindex>`;
}

/** "/sitemap-0.xml": one `url` with only a `loc` per page, the whole file on one line. */
export function sitemapXml(origin: string, problems: readonly Problem[]): string {
  const urls = pageAddresses(problems).map((address) => `<url><loc>${escapeXml(origin + address)}</loc></url>`).join("");
  return `${XML_DECLARATION}<urlset xmlns="${SITEMAP_NS}" xmlns:news="http://www.google.com/schemas/sitemap-news/0.9" xmlns:xhtml="http://www.w3.org/1999/xhtml" xmlns:image="http://www.google.com/schemas/sitemap-image/1.1" xmlns:video="http://www.google.com/schemas/sitemap-video/1.1">${urls}</urlset>`;
}
