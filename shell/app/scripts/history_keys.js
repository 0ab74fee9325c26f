// Runs last: Alt+Left and Alt+Right go back and forward, as in a browser. A page that takes the
// keys itself (the code editor moves by words with them) cancels them, and then they stay its own.
(config) => {
  if (window.location.origin !== config.origin) return;
  window.addEventListener('keydown', (event) => {
    if (event.defaultPrevented || !event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    if (event.key === 'ArrowLeft') window.history.back();
    else if (event.key === 'ArrowRight') window.history.forward();
    else return;
    event.preventDefault();
  });
}
