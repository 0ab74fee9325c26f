// The five runtime files the Python worker loads from "/pyodide/"; nothing else of the package ships (the
// interpreter images beside them are made by the builds).
export const PYODIDE_FILES = [
  "pyodide.mjs",
  "pyodide.asm.mjs",
  "pyodide.asm.wasm",
  "pyodide-lock.json",
  "python_stdlib.zip",
] as const;
