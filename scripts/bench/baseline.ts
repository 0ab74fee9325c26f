// The site as another commit built it (today's main, say), for benchmarks that compare against it in the same
// run: a detached worktree of that commit, sharing this checkout's node_modules, built into its own dist/.
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, symlinkSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

export interface BaselineSite {
  dist: string;
  remove(): void;
}

export function buildBaselineSite(root: string, ref: string): BaselineSite {
  const dir = join(mkdtempSync(join(tmpdir(), "quorpel-baseline-")), "site");
  execFileSync("git", ["worktree", "add", "--detach", dir, ref], { cwd: root, stdio: "ignore" });
  const remove = () => {
    spawnSync("git", ["worktree", "remove", "--force", dir], { cwd: root, stdio: "ignore" });
    rmSync(join(dir, ".."), { recursive: true, force: true });
  };
  try {
    symlinkSync(join(root, "node_modules"), join(dir, "node_modules"));
    const build = spawnSync(process.execPath, [join(root, "node_modules/astro/bin/astro.mjs"), "build"], {
      cwd: dir,
      encoding: "utf8",
      env: { ...process.env, PATH: `${join(root, "node_modules/.bin")}:${process.env.PATH}` },
    });
    if (build.status !== 0) throw new Error(`building ${ref} failed:\n${build.stderr || build.stdout}`);
  } catch (error) {
    remove();
    throw error;
  }
  return { dist: join(dir, "dist"), remove };
}
