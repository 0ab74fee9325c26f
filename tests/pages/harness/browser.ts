// Chromium for the page tests, and a tab that fails the test on any policy violation or console error.
import { chromium, type Browser, type BrowserContext, type Page } from "playwright-core";
import appNames from "../../../app-names.json";
import { startSiteServer, type SiteServer } from "./server";

/** `args` go after the usual switches (the glass tests choose how WebGL is offered). */
export function launchBrowser(args: string[] = []): Promise<Browser> {
  return chromium.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: [
      "--no-sandbox",
      "--disable-gpu",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--no-first-run",
      "--disable-quic",
      ...args,
    ],
  });
}

export interface BridgeCall {
  command: string;
  args: Record<string, unknown>;
}

export interface TabOptions {
  /** Put a stub of the shell's bridge object on the page before its scripts run, as the app does. */
  bridge?: boolean;
  colorScheme?: "light" | "dark";
  reducedMotion?: "reduce" | "no-preference";
  viewport?: { width: number; height: number };
  /** Local-storage entries written before the tab's first page runs (not again on reload). */
  storage?: Record<string, string>;
}

export interface Tab {
  page: Page;
  context: BrowserContext;
  /** The commands the page sent through the stub bridge, in order. */
  bridgeCalls(): Promise<BridgeCall[]>;
  /** Closes the tab; throws if the page reported a policy violation or a console error. */
  close(): Promise<void>;
}

export interface Site {
  origin: string;
  browser: Browser;
  server: SiteServer;
  /** Opens the path in a fresh context (its own storage) and waits for the page to load. */
  open(path: string, options?: TabOptions): Promise<Tab>;
  stop(): Promise<void>;
}

// Runs in the page before its own scripts: violations become console errors, which the tab collects.
function reportViolations() {
  document.addEventListener("securitypolicyviolation", (event) => {
    console.error(`CSP violation: ${event.violatedDirective} blocked ${event.blockedURI || "inline"}`);
  });
}

function installBridge(name: string) {
  const calls: { command: string; args: unknown }[] = [];
  Object.defineProperty(window, name, {
    value: {
      calls,
      invoke(command: string, args: unknown) {
        calls.push({ command, args });
        return Promise.resolve(null);
      },
    },
  });
}

function seedStorage(entries: Record<string, string>) {
  if (sessionStorage.getItem("harness:seeded")) return;
  sessionStorage.setItem("harness:seeded", "1");
  for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
}

export async function openTab(browser: Browser, url: string, options: TabOptions = {}): Promise<Tab> {
  const context = await browser.newContext({
    colorScheme: options.colorScheme ?? "light",
    reducedMotion: options.reducedMotion ?? "no-preference",
    viewport: options.viewport ?? { width: 1280, height: 860 },
  });
  const problems: string[] = [];
  await context.addInitScript(reportViolations);
  if (options.storage) await context.addInitScript(seedStorage, options.storage);
  if (options.bridge) await context.addInitScript(installBridge, appNames.bridgeGlobal);
  const page = await context.newPage();
  page.on("console", (message) => {
    if (message.type() === "error" || message.text().includes("Refused to")) problems.push(message.text());
  });
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  await page.goto(url);
  return {
    page,
    context,
    bridgeCalls: () =>
      page.evaluate((name) => (window as unknown as Record<string, { calls: BridgeCall[] }>)[name].calls, appNames.bridgeGlobal),
    async close() {
      await context.close();
      if (problems.length > 0) throw new Error(`The page reported:\n${problems.join("\n")}`);
    },
  };
}

/** The built site behind the shell's serving rules, and a browser to look at it. */
export async function startSite(browserArgs: string[] = []): Promise<Site> {
  const server = await startSiteServer();
  const browser = await launchBrowser(browserArgs);
  return {
    origin: server.origin,
    browser,
    server,
    open: (path, options) => openTab(browser, server.origin + path, options),
    async stop() {
      await browser.close();
      await server.close();
    },
  };
}
