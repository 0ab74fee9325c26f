// Panel tabs of a problem page: click or arrow keys choose a panel; the choice is not remembered.
customElements.define("pane-tabs", class extends HTMLElement {
  connectedCallback() {
    const tabs = [...this.querySelectorAll(":scope > [role=tablist] > [role=tab]")];
    const select = (tab) => {
      for (const t of tabs) {
        const on = t === tab;
        t.setAttribute("aria-selected", String(on));
        t.tabIndex = on ? 0 : -1;
        const panel = document.getElementById(t.getAttribute("aria-controls") ?? "");
        if (panel) panel.hidden = !on;
      }
    };
    tabs.forEach((tab, i) => {
      tab.addEventListener("click", () => select(tab));
      tab.addEventListener("keydown", (e) => {
        const n = tabs.length;
        const to = { ArrowRight: (i + 1) % n, ArrowLeft: (i - 1 + n) % n, Home: 0, End: n - 1 }[e.key];
        if (to === undefined) return;
        e.preventDefault();
        select(tabs[to]);
        tabs[to].focus();
      });
    });
  }
});
