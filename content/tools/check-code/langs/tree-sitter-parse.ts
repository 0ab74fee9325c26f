// Child process of the Swift and Dart check: reads {grammar, texts: [{id, code}]} on stdin and writes, for
// each text that does not parse, {id, line, message}. It runs with --liftoff-only: the grammars are large
// WebAssembly modules whose optimising compilation would otherwise hold up the process's exit for seconds.
import { createRequire } from "node:module";
import path from "node:path";
import { Language, Parser, type Node } from "web-tree-sitter";

const require = createRequire(import.meta.url);

/** The first ERROR or MISSING node in document order, if any. */
export function firstError(node: Node): Node | null {
  if (node.isError || node.isMissing) return node;
  if (!node.hasError) return null;
  for (const child of node.children) {
    const found = child && firstError(child);
    if (found) return found;
  }
  return null;
}

const chunks: Buffer[] = [];
for await (const chunk of process.stdin) chunks.push(chunk as Buffer);
const { grammar, texts } = JSON.parse(Buffer.concat(chunks).toString("utf8")) as { grammar: string; texts: { id: number; code: string }[] };

await Parser.init();
const dir = path.dirname(require.resolve("@repomix/tree-sitter-wasms/package.json"));
const parser = new Parser();
parser.setLanguage(await Language.load(path.join(dir, "out", `tree-sitter-${grammar}.wasm`)));
const failures: { id: number; line?: number; message: string }[] = [];
for (const { id, code } of texts) {
  const tree = parser.parse(code);
  const bad = tree ? firstError(tree.rootNode) : null;
  if (!tree) failures.push({ id, message: "the parser gave no tree" });
  else if (bad) {
    const near = bad.text.split("\n")[0].trim().slice(0, 40);
    const what = bad.isMissing ? `syntax error: missing ${bad.type}` : `syntax error${near ? ` at \`${near}\`` : ""}`;
    failures.push({ id, line: bad.startPosition.row + 1, message: `${what} (column ${bad.startPosition.column + 1})` });
  }
  tree?.delete();
}
process.stdout.write(JSON.stringify(failures), () => process.exit(0));
