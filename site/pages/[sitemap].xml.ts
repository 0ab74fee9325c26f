// "/sitemap-index.xml" and "/sitemap-0.xml". They need the public site's origin; while it is not configured,
// no sitemap is written rather than one with made-up addresses.
import type { APIRoute, GetStaticPaths } from "astro";
import { PROBLEMS } from "../catalogue/catalogue.ts";
import { sitemapIndexXml, sitemapXml } from "../catalogue/sitemap.ts";
import { SITE } from "../config.ts";

export const getStaticPaths = (() => {
  const origin = SITE.publicOrigin?.replace(/\/$/, "");
  if (origin === undefined) return [];
  return [
    { params: { sitemap: "sitemap-index" }, props: { xml: sitemapIndexXml(origin) } },
    { params: { sitemap: "sitemap-0" }, props: { xml: sitemapXml(origin, PROBLEMS) } },
  ];
}) satisfies GetStaticPaths;

export const GET: APIRoute = ({ props }) =>
  new Response((props as { xml: string }).xml, { headers: { "Content-Type": "application/xml" } });
