// Language tabs of a code group. The clicked language is remembered and every group of the page follows it.
if (!customElements.get("code-tabs")) customElements.define("code-tabs", class extends HTMLElement {
  connectedCallback() {
    const key = "quorpel-code:language";
    const tabs = [...this.querySelectorAll("[role=tab]")];
    const select = (tab) => {
      for (const t of tabs) {
        const on = t === tab;
        t.setAttribute("aria-selected", String(on));
        t.tabIndex = on ? 0 : -1;
        const panel = document.getElementById(t.getAttribute("aria-controls") ?? "");
        if (panel) panel.hidden = !on;
      }
    };
    const byLang = (lang) => tabs.find((t) => t.dataset.lang === lang);
    const remembered = byLang(localStorage.getItem(key));
    if (remembered) select(remembered);
    this.addEventListener("click", (e) => {
      const tab = e.target instanceof Element ? e.target.closest("[role=tab]") : null;
      if (!tab || !this.contains(tab)) return;
      select(tab);
      const lang = tab.dataset.lang ?? "";
      if (!lang) return;
      localStorage.setItem(key, lang);
      document.dispatchEvent(new CustomEvent("code-language", { detail: lang }));
    });
    this.addEventListener("keydown", (e) => {
      const r = tabs.indexOf(document.activeElement);
      if (r < 0) return;
      const n = tabs.length;
      const to = { ArrowRight: r + 1, ArrowLeft: r - 1, Home: 0, End: n - 1 }[e.key];
      if (to === undefined) return;
      e.preventDefault();
      const tab = tabs[(to + n) % n];
      select(tab);
      tab.focus();
    });
    document.addEventListener("code-language", (e) => {
      const tab = byLang(e.detail);
      if (tab) select(tab);
    });
  }
});
