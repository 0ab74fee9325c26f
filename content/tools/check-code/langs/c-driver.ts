// The C driver of one text, generated from the annotation table: each case's arguments written as C values
// in the judge sites' shapes (arrays with their sizes, result sizes through pointers), the call, and the
// result printed as JSON in whatever widths the function declares (a `long long` result, a `long k`). A
// List[List[str]] may be a char grid (char**) or lists of words (char***); the function's own type decides,
// through _Generic.
import type { JsonValue } from "../../../../site/runner/protocol.ts";
import type { RunnableSource } from "../../../../site/catalogue/runnable.ts";

type Shape = "grid" | "words";

interface Arg { types: string[]; setup: string; values: string[] }
interface Ret { type: string; extra: string[]; declare: string; pass: string[]; print: string }

/** A C string literal of any text: octal escapes for everything but plain letters and digits. */
function cString(s: string): string {
  return `"${[...Buffer.from(s, "utf8")].map((b) => (/[A-Za-z0-9 ]/.test(String.fromCharCode(b)) ? String.fromCharCode(b) : `\\${b.toString(8).padStart(3, "0")}`)).join("")}"`;
}

const num = (v: JsonValue) => String(v);
const list = (v: JsonValue) => v as JsonValue[];
const array = (type: string, items: string[]) => `(${type}[]){${items.length ? items.join(", ") : "0"}}`;

function argument(annotation: string, value: JsonValue, name: string, shape: Shape): Arg {
  switch (annotation) {
    case "int": return { types: ["int"], setup: "", values: [num(value)] };
    case "bool": return { types: ["bool"], setup: "", values: [value ? "true" : "false"] };
    case "float": return { types: ["double"], setup: "", values: [num(value)] };
    case "str": return { types: ["char*"], setup: `char* ${name} = check_str(${cString(value as string)});`, values: [name] };
    case "List[int]": case "list[int]":
      return { types: ["int*", "int"], setup: `int* ${name} = check_ints(${list(value).length}, ${array("int", list(value).map(num))});`, values: [name, String(list(value).length)] };
    case "list[float]":
      return { types: ["double*", "int"], setup: `double* ${name} = check_doubles(${list(value).length}, ${array("double", list(value).map(num))});`, values: [name, String(list(value).length)] };
    case "List[bool]":
      return { types: ["bool*", "int"], setup: `bool* ${name} = check_bools(${list(value).length}, ${array("bool", list(value).map((b) => (b ? "true" : "false")))});`, values: [name, String(list(value).length)] };
    case "List[str]": case "list[str]":
      return { types: ["char**", "int"], setup: `char** ${name} = check_strs(${list(value).length}, ${array("const char*", list(value).map((s) => cString(s as string)))});`, values: [name, String(list(value).length)] };
    case "List[List[int]]": case "list[list[int]]": {
      const rows = list(value).map(list);
      const setup = [
        `int** ${name} = (int**)malloc(sizeof(int*) * ${rows.length || 1});`,
        ...rows.map((r, i) => `${name}[${i}] = check_ints(${r.length}, ${array("int", r.map(num))});`),
        `int* ${name}Col = check_ints(${rows.length}, ${array("int", rows.map((r) => String(r.length)))});`,
      ].join(" ");
      return { types: ["int**", "int", "int*"], setup, values: [name, String(rows.length), `${name}Col`] };
    }
    case "List[List[str]]": case "list[list[str]]": {
      const rows = list(value).map(list);
      const cols = `int* ${name}Col = check_ints(${rows.length}, ${array("int", rows.map((r) => String(r.length)))});`;
      if (shape === "grid") {
        const setup = [`char** ${name} = (char**)malloc(sizeof(char*) * ${rows.length || 1});`,
          ...rows.map((r, i) => `${name}[${i}] = check_str(${cString(r.map((c) => String(c)[0] ?? "").join(""))});`), cols].join(" ");
        return { types: ["char**", "int", "int*"], setup, values: [name, String(rows.length), `${name}Col`] };
      }
      const setup = [`char*** ${name} = (char***)malloc(sizeof(char**) * ${rows.length || 1});`,
        ...rows.map((r, i) => `${name}[${i}] = check_strs(${r.length}, ${array("const char*", r.map((s) => cString(s as string)))});`), cols].join(" ");
      return { types: ["char***", "int", "int*"], setup, values: [name, String(rows.length), `${name}Col`] };
    }
    case "Optional[TreeNode]": case "TreeNode": {
      const v = list(value);
      return { types: ["struct TreeNode*"], setup: `struct TreeNode* ${name} = check_tree(${v.length}, ${array("int", v.map((x) => (x === null ? "0" : num(x))))}, ${array("bool", v.map((x) => (x === null ? "false" : "true")))});`, values: [name] };
    }
    case "Optional[ListNode]": case "ListNode": {
      const v = list(value);
      return { types: ["struct ListNode*"], setup: `struct ListNode* ${name} = check_list(${v.length}, ${array("int", v.map(num))});`, values: [name] };
    }
  }
  throw new Error(`no C shape for ${annotation}`);
}

function result(annotation: string, shape: Shape): Ret {
  const size = { declare: "int rs = 0;", pass: ["&rs"] };
  const sizes = { declare: "int rs = 0; int* rcs = NULL;", pass: ["&rs", "&rcs"] };
  const list2 = (each: string) => `fputc('[', check_out); for (int i = 0; i < rs; i++) { if (i) fputc(',', check_out); ${each}; } fputc(']', check_out);`;
  switch (annotation) {
    case "int": return { type: "int", extra: [], declare: "", pass: [], print: "check_print_int(r);" };
    case "bool": return { type: "bool", extra: [], declare: "", pass: [], print: "check_print_bool(r);" };
    case "float": return { type: "double", extra: [], declare: "", pass: [], print: "check_print_double(r);" };
    case "str": return { type: "char*", extra: [], declare: "", pass: [], print: "check_print_str(r);" };
    case "List[int]": case "list[int]": return { type: "int*", extra: ["int*"], ...size, print: "check_print_ints(r, rs);" };
    case "list[float]": return { type: "double*", extra: ["int*"], ...size, print: "check_print_doubles(r, rs);" };
    case "List[bool]": return { type: "bool*", extra: ["int*"], ...size, print: "check_print_bools(r, rs);" };
    case "List[str]": case "list[str]": return { type: "char**", extra: ["int*"], ...size, print: "check_print_strs(r, rs);" };
    case "List[List[int]]": case "list[list[int]]": return { type: "int**", extra: ["int*", "int**"], ...sizes, print: list2("check_print_ints(r[i], rcs[i])") };
    case "List[List[str]]": case "list[list[str]]":
      return shape === "grid"
        ? { type: "char**", extra: ["int*", "int**"], ...sizes, print: list2("check_print_chars(r[i], rcs[i])") }
        : { type: "char***", extra: ["int*", "int**"], ...sizes, print: list2("check_print_strs(r[i], rcs[i])") };
    case "Optional[TreeNode]": case "TreeNode": return { type: "struct TreeNode*", extra: [], declare: "", pass: [], print: "check_print_tree(r);" };
    case "Optional[ListNode]": case "ListNode": return { type: "struct ListNode*", extra: [], declare: "", pass: [], print: "check_print_list(r);" };
  }
  throw new Error(`no C shape for ${annotation}`);
}

const ambiguous = (annotation: string) => /^[Ll]ist\[[Ll]ist\[str\]\]$/.test(annotation);

/** main() and one function per case for the text's problem. */
export function cDriver(runnable: RunnableSource): string {
  const { fn, cases } = runnable;
  const slots = [...fn.params.map((p) => p.pythonType), fn.returnType].map(ambiguous);
  const count = slots.filter(Boolean).length;
  // Every way of reading the ambiguous annotations: 2^count variants, at most a few.
  const variants: Shape[][] = Array.from({ length: 1 << count }, (_, v) => {
    let bit = 0;
    return slots.map((a) => (a ? ((v >> bit++) & 1 ? "words" : "grid") : "grid"));
  });
  const typeOf = (shapes: Shape[]) => {
    const ret = result(fn.returnType, shapes[fn.params.length]);
    const params = fn.params.flatMap((p, k) => argument(p.pythonType, cases[0].args[k], "x", shapes[k]).types);
    return `${ret.type} (*)(${[...params, ...ret.extra].join(", ") || "void"})`;
  };
  const body = (shapes: Shape[], c: RunnableSource["cases"][number]) => {
    const args = fn.params.map((p, k) => argument(p.pythonType, c.args[k], `a${k}`, shapes[k]));
    const ret = result(fn.returnType, shapes[fn.params.length]);
    const values = [...args.flatMap((a) => a.values), ...ret.pass].join(", ");
    // With one shape the text's own prototype is called, so its declared widths hold (a `long long` result,
    // a `long k`); through its address, so a missing function is an error rather than an implicit declaration.
    // Several shapes need the cast, as only the one _Generic picked matches the function.
    const call = variants.length === 1 ? `(&${fn.name})(${values})` : `((${typeOf(shapes)})${fn.name})(${values})`;
    return `${args.map((a) => a.setup).filter(Boolean).join(" ")} ${ret.declare} __auto_type r = ${call}; check_begin(i); ${ret.print} check_end();`;
  };
  const fns = cases.map((c, k) => {
    const branches = variants.length === 1
      ? body(variants[0], c)
      : `switch (variant) { ${variants.map((v, n) => `case ${n}: { ${body(v, c)} break; }`).join(" ")} default: check_fail(i, "the function's parameter types match none of the C shapes of its annotations"); }`;
    return `static void check_case_${k}(int i, int variant) { (void)variant; ${branches} }`;
  });
  const pick = variants.length === 1 ? "0" : `_Generic(&${fn.name}, ${variants.map((v, n) => `${typeOf(v)}: ${n}`).join(", ")}, default: -1)`;
  return [
    ...fns,
    `int main(int argc, char** argv) {`,
    `    int start = argc > 2 ? atoi(argv[2]) : 0;`,
    `    int variant = ${pick};`,
    `    check_start();`,
    ...cases.map((_, k) => `    if (start <= ${k}) check_case_${k}(${k}, variant);`),
    `    return 0;`,
    `}`,
  ].join("\n");
}
