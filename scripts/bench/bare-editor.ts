// The typing benchmark's reference: the same editor component with the same options and language, alone on
// an empty page, storing every edit as the code pane does. Bundled by ./bundle.ts.
import { python } from "@codemirror/lang-python";
import CodeMirror from "@uiw/react-codemirror";
import { createElement } from "react";
import { createRoot } from "react-dom/client";

const root = document.getElementById("editor")!;
createRoot(root).render(
  createElement(CodeMirror, {
    value: "",
    extensions: [python()],
    height: "100%",
    className: "h-full",
    onChange: (code: string) => localStorage.setItem("bench:bare-editor", code),
  }),
);
