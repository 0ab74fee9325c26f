// User code must not reach the network. The workers run under the policy served with their own scripts, so
// each probe (a run that tries one channel, in JavaScript or Python) against a loopback server of this test
// must end in an error, and the server must receive nothing. The desktop app runs the same probes
// (shell/tests/desktop/network_test.py).
import { readdirSync, readFileSync } from "node:fs";
import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it, vi } from "vitest";
import type { RunRequest, RunResult } from "../../../site/runner/protocol";
import { DIST, ROOT, startSite, type Site, type Tab } from "./index";

// Loading the Python runtime takes seconds, and far more on a busy machine.
vi.setConfig({ testTimeout: 180_000, hookTimeout: 180_000 });

interface Probe {
  language: RunRequest["language"];
  channel: string;
  code: string;
  settle?: string;
}

const { probes } = JSON.parse(readFileSync(join(ROOT, "shell/tests/network-probes.json"), "utf8")) as { probes: Probe[] };
/** How long a started request may stay unsettled (see the probes' comment). */
const SETTLE_MS = 5_000;
const RUNNER = "/_astro/" + readdirSync(join(DIST, "_astro")).find((name) => /^runner\.[\w-]+\.js$/.test(name));

/** Answers anything, with headers that would let a page read the answer: only the count of connections matters. */
async function startLoopbackServer(): Promise<{ server: Server; port: number; connections: () => number }> {
  let connections = 0;
  const server = createServer((_, response) => {
    response.writeHead(200, { "Access-Control-Allow-Origin": "*", "Content-Type": "text/javascript" });
    response.end("export default 1;");
  });
  server.on("connection", () => connections++);
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { server, port: (server.address() as AddressInfo).port, connections: () => connections };
}

function request(language: RunRequest["language"], code: string): RunRequest {
  return {
    language,
    code,
    fn: { name: "f", params: [{ name: "x", pythonType: "", kind: "plain" }], returnType: "", returnKind: "plain" },
    cases: [{ args: [0], expected: null }],
    timeoutMs: 10_000,
  };
}

let site: Site;
let tab: Tab;
let loopback: Awaited<ReturnType<typeof startLoopbackServer>>;

async function runCode(req: RunRequest): Promise<RunResult> {
  return (await tab.page.evaluate(
    (r: unknown) => (window as unknown as { runner: { runCode(r: unknown): Promise<unknown> } }).runner.runCode(r),
    req as unknown,
  )) as RunResult;
}

beforeAll(async () => {
  loopback = await startLoopbackServer();
  site = await startSite();
  tab = await site.open("/about");
  // A text, not a function: the test runner rewrites import() inside functions it compiles.
  await tab.page.evaluate(`import(${JSON.stringify(RUNNER)}).then((module) => { window.runner = module; })`);
});

afterAll(async () => {
  // The refused requests are reported as policy violations by design, so the tab is closed without its checks.
  await tab?.context.close();
  await site?.stop();
  await new Promise((resolve) => loopback?.server.close(resolve));
});

describe("a run of user code cannot reach a loopback server", () => {
  it.each(probes.map((probe) => [`${probe.language} ${probe.channel}`, probe] as const))("%s", async (_, probe) => {
    const address = (scheme: string, text: string) => text.replaceAll(`{{${scheme}}}`, `${scheme}://127.0.0.1:${loopback.port}`);
    const code = (text: string) => address("ws", address("http", text));
    let result = await runCode(request(probe.language, code(probe.code)));
    let pending = false;
    if (probe.settle !== undefined) {
      const deadline = Date.now() + SETTLE_MS;
      do {
        await new Promise((resolve) => setTimeout(resolve, 100));
        result = await runCode(request(probe.language, code(probe.settle)));
        pending = result.outcomes[0]?.actual === "pending";
      } while (pending && Date.now() < deadline);
    }
    expect(result.error).toBeUndefined();
    expect(result.outcomes).toHaveLength(1);
    if (!pending) expect(result.outcomes[0]!.error, JSON.stringify(result.outcomes[0])).toBeTypeOf("string");
    expect(loopback.connections()).toBe(0);
  });

  it("and nothing arrives late", async () => {
    await new Promise((resolve) => setTimeout(resolve, 1_000));
    expect(loopback.connections()).toBe(0);
  });
});
