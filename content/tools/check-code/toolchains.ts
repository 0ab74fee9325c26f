// Where each language's compiler or interpreter is. scripts/setup.sh installs them all; a missing one makes the
// check fail for that language with the name of what is missing.
import { execFileSync } from "node:child_process";
import { existsSync, readdirSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const ROOT = fileURLToPath(new URL("../../../", import.meta.url));
const BIN = path.join(ROOT, "node_modules", ".bin");

function onPath(name: string): string | null {
  for (const dir of (process.env.PATH ?? "").split(path.delimiter)) {
    const candidate = path.join(dir, name);
    if (dir && existsSync(candidate)) return candidate;
  }
  return null;
}

function version(cmd: string, args: string[]): string {
  try {
    return execFileSync(cmd, args, { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] });
  } catch {
    return "";
  }
}

function atLeast(text: string, major: number, minor: number): boolean {
  const m = /(\d+)\.(\d+)/.exec(text);
  return !!m && (Number(m[1]) > major || (Number(m[1]) === major && Number(m[2]) >= minor));
}

export interface Toolchains {
  gcc: string | null;
  gxx: string | null;
  javac: string | null;
  java: string | null;
  kotlinc: string | null;
  kotlinStdlib: string | null;
  scalac: string | null;
  scalaLibrary: string | null;
  mcs: string | null;
  mono: string | null;
  go: string | null;
  rustc: string | null;
  ruby: string | null;
  tsc: string | null;
}

let found: Toolchains | null = null;

export function toolchains(): Toolchains {
  if (found) return found;
  const kotlinHome = path.join(ROOT, "node_modules", "kotlin-compiler");
  const scalaLib = ["/usr/share/scala/lib/scala-library.jar", "/usr/share/java/scala-library.jar"].find((f) => existsSync(f)) ?? null;
  found = {
    gcc: onPath("gcc"),
    gxx: onPath("g++"),
    javac: onPath("javac"),
    java: onPath("java"),
    kotlinc: existsSync(path.join(kotlinHome, "bin", "kotlinc")) ? path.join(kotlinHome, "bin", "kotlinc") : null,
    kotlinStdlib: existsSync(path.join(kotlinHome, "lib", "kotlin-stdlib.jar")) ? path.join(kotlinHome, "lib", "kotlin-stdlib.jar") : null,
    scalac: onPath("scalac"),
    scalaLibrary: scalaLib,
    mcs: onPath("mcs"),
    mono: onPath("mono"),
    go: findGo(),
    rustc: findRust(),
    ruby: onPath("ruby"),
    tsc: existsSync(path.join(BIN, "tsc")) ? path.join(BIN, "tsc") : null,
  };
  return found;
}

// Debian's own Go is 1.19, which lacks the built-in min and max; backports bring a newer one beside it.
function findGo(): string | null {
  const lib = "/usr/lib";
  const versions = existsSync(lib)
    ? readdirSync(lib).map((d) => /^go-1\.(\d+)$/.exec(d)).filter((m) => m && Number(m[1]) >= 21).map((m) => Number(m![1])).sort((a, b) => b - a)
    : [];
  for (const v of versions) {
    const go = path.join(lib, `go-1.${v}`, "bin", "go");
    if (existsSync(go)) return go;
  }
  const go = onPath("go");
  return go && atLeast(version(go, ["version"]).replace(/^go version go/, ""), 1, 21) ? go : null;
}

function findRust(): string | null {
  const rustc = onPath("rustc");
  return rustc && atLeast(version(rustc, ["--version"]).replace(/^rustc /, ""), 1, 80) ? rustc : null;
}
