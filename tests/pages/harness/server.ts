// A static server over the built site with the shell's lookup rules, content types and policies.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { createServer } from "node:http";
import type { AddressInfo } from "node:net";
import { join, relative, sep } from "node:path";
import { fileURLToPath } from "node:url";
import { candidateKeys, lookupPath, SCRIPT_TYPE, servedType } from "./lookup";
import { composePolicy, hashSource, inlineScripts } from "./policy";

export const ROOT = fileURLToPath(new URL("../../../", import.meta.url));
export const DIST = join(ROOT, "dist");
const CONFIGURED_POLICY = join(ROOT, "shell/context/content-security-policy.txt");
/** Sent with every script: a worker runs under its own script's policy, never the page's. */
const WORKER_POLICY = join(ROOT, "shell/context/worker-security-policy.txt");
/** Written by the shell's table generator; the very hashes the app will send. */
const SHELL_POLICY = join(ROOT, "build/shell/site-policy.json");

interface SitePolicy {
  scriptFileHashes: string[];
  pages: Record<string, string[]>;
}

export interface SiteServer {
  /** "http://127.0.0.1:<port>", without a trailing "/". */
  origin: string;
  close(): Promise<void>;
}

/** Every file of the site by its key ("/" + path with "/" separators), with the newest modification time. */
function indexSite(dist: string): { files: Map<string, string>; newest: number } {
  const files = new Map<string, string>();
  let newest = 0;
  const walk = (folder: string) => {
    for (const entry of readdirSync(folder, { withFileTypes: true })) {
      const path = join(folder, entry.name);
      if (entry.isDirectory()) {
        walk(path);
      } else {
        files.set("/" + relative(dist, path).split(sep).join("/"), path);
        newest = Math.max(newest, statSync(path).mtimeMs);
      }
    }
  };
  walk(dist);
  return { files, newest };
}

/** The shell's manifest when it is newer than the built site; otherwise the same hashes computed here. */
function loadPolicy(files: Map<string, string>, newest: number): SitePolicy {
  try {
    if (statSync(SHELL_POLICY).mtimeMs >= newest) return JSON.parse(readFileSync(SHELL_POLICY, "utf8")) as SitePolicy;
  } catch {
    // No shell build yet.
  }
  const policy: SitePolicy = { scriptFileHashes: [], pages: {} };
  for (const [key, path] of files) {
    if (key.endsWith(".js") || key.endsWith(".mjs")) policy.scriptFileHashes.push(hashSource(readFileSync(path)));
    if (key.endsWith(".html")) policy.pages[key] = inlineScripts(readFileSync(path, "utf8")).map(hashSource);
  }
  return policy;
}

export async function startSiteServer(dist = DIST): Promise<SiteServer> {
  const { files, newest } = indexSite(dist);
  if (!files.has("/index.html")) throw new Error(`No built site in ${dist}: run npm run build first.`);
  const policy = loadPolicy(files, newest);
  const configured = readFileSync(CONFIGURED_POLICY, "utf8").trim();
  const workerPolicy = readFileSync(WORKER_POLICY, "utf8").trim();
  let origin = "";

  const server = createServer((request, response) => {
    const path = lookupPath(request.url ?? "/");
    const key = candidateKeys(path).find((candidate) => files.has(candidate));
    if (key === undefined) {
      response.writeHead(500, { "Access-Control-Allow-Origin": origin, "Content-Type": "text/plain" });
      response.end(`asset not found: ${path}`);
      return;
    }
    const bytes = readFileSync(files.get(key)!);
    const type = servedType(bytes, path, key);
    const headers: Record<string, string> = { "Access-Control-Allow-Origin": origin, "Content-Type": type };
    if (key.endsWith(".html")) {
      headers["Content-Security-Policy"] = composePolicy(configured, [
        ...policy.scriptFileHashes,
        ...(policy.pages[key] ?? []),
      ]);
    } else if (type === SCRIPT_TYPE) {
      headers["Content-Security-Policy"] = workerPolicy;
    }
    response.writeHead(200, headers);
    response.end(bytes);
  });

  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  origin = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
  return {
    origin,
    close: () =>
      new Promise<void>((resolve, reject) => {
        server.close((error) => (error ? reject(error) : resolve()));
        server.closeAllConnections();
      }),
  };
}
