// The page-test harness: see README.md.
export { launchBrowser, openTab, startSite, type BridgeCall, type Site, type Tab, type TabOptions } from "./browser";
export { startSiteServer, DIST, ROOT, type SiteServer } from "./server";
