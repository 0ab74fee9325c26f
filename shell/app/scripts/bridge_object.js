// Runs first in every top-level page: creates the shell's bridge object on app pages only. Its
// presence is what marks the desktop shell for the pages.
(config) => {
  if (window.location.origin !== config.origin) return;
  if (Object.prototype.hasOwnProperty.call(window, config.global)) return;
  Object.defineProperty(window, config.global, {
    value: { plugins: {} },
    writable: false,
    enumerable: false,
    configurable: false,
  });
}
