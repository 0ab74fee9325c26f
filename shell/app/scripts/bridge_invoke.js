// Runs second: gives the bridge object its invoke operation. A call is a POST to the IPC scheme
// carrying this process's invoke key; if the web view refuses that request, calls go through the
// message channel from then on. Resolves with the command's result, rejects with the refusal text;
// a call that the native side drops is never settled.
(config) => {
  if (window.location.origin !== config.origin) return;
  const bridge = window[config.global];
  if (!bridge || Object.prototype.hasOwnProperty.call(bridge, 'invoke')) return;

  // Taken now, before any page script runs, so that nothing of the page sees the key.
  const fetchFromPage = window.fetch.bind(window);
  const handlers = window.webkit && window.webkit.messageHandlers;
  const channel = handlers ? handlers[config.handler] : undefined;
  const stringify = JSON.stringify;
  const parse = JSON.parse;
  let useChannel = false;

  const viaChannel = (cmd, args) => {
    if (!channel) return Promise.reject('the message channel is not available');
    return channel.postMessage({ cmd, args, key: config.key }).catch((error) => {
      throw error && typeof error.message === 'string' ? error.message : String(error);
    });
  };

  const invoke = async (cmd, args = {}) => {
    if (!useChannel) {
      let response;
      try {
        response = await fetchFromPage(`${config.ipcOrigin}/${encodeURIComponent(cmd)}`, {
          method: 'POST',
          headers: { 'Content-Type': 'application/json', [config.keyHeader]: config.key },
          body: stringify(args),
        });
      } catch (blocked) {
        useChannel = true;
      }
      if (response) {
        const text = await response.text();
        if (response.status === 200) return parse(text);
        if (response.status === 400) throw text;
        return new Promise(() => {});
      }
    }
    return viaChannel(cmd, args);
  };

  Object.defineProperty(bridge, 'invoke', { value: invoke, enumerable: true });
}
