// Runs third: hands clicks on http, https, mailto and tel links that ask for a new window (a blank
// target, or Ctrl or Shift held) to the open-URL command instead of the web view. Clicks another
// handler already cancelled are left alone.
(config) => {
  if (window.location.origin !== config.origin) return;
  const schemes = ['http:', 'https:', 'mailto:', 'tel:'];
  window.addEventListener('click', (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const link = event.composedPath().find((node) => node.nodeName && node.nodeName.toUpperCase() === 'A');
    if (!link || typeof link.href !== 'string' || link.href === '') return;
    let target = link.getAttribute('target');
    if (target === null) {
      const base = link.ownerDocument.querySelector('base[target]');
      target = base ? base.getAttribute('target') : null;
    }
    if (target !== '_blank' && !event.ctrlKey && !event.shiftKey) return;
    let url;
    try {
      url = new URL(link.href);
    } catch {
      return;
    }
    if (!schemes.includes(url.protocol)) return;
    event.preventDefault();
    // Not awaited: a refusal only shows as an unhandled rejection in the console.
    window[config.global].invoke(config.command, { url: url.href });
  });
}
