// Passes the page's input to the laboratory, and keeps the browser from acting on it.
function listenForInput(canvas, keyboard, page) {
  const send = (kind, {x = 0, y = 0, number = 0, text = ''} = {}) =>
    ccall('waterlab_input', null, ['string', 'number', 'number', 'number', 'string'], [kind, x, y, number, text]);
  const sendAt = (kind, point, number) => {
    const box = canvas.getBoundingClientRect();
    send(kind, {x: point.clientX - box.left, y: box.bottom - point.clientY, number});
  };
  const take = (target, type, handler) => target.addEventListener(type, (event) => {
    event.preventDefault();
    handler(event);
  }, {passive: false});

  const sendButton = (kind) => (event) => {
    if (event.button === 0 || event.button === 2) sendAt(kind, event, event.button);
  };
  take(window, 'mousemove', (event) => sendAt('MouseMove', event));
  take(canvas, 'mousedown', sendButton('MouseDown'));
  take(window, 'mouseup', sendButton('MouseUp'));
  canvas.addEventListener('mousedown', () => window.focus());  // In a frame, keys go elsewhere until then.
  take(window, 'wheel', (event) => sendAt('Wheel', event, -event.deltaY / [100, 3, 1][event.deltaMode]));
  for (const type of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart']) take(document, type, () => {});

  const sendFingers = (kind) => (event) => {
    for (const touch of event.changedTouches) sendAt(kind, touch, touch.identifier % 0x10000);
    page.fingersDown(event.touches.length > 0);
  };
  take(canvas, 'touchstart', sendFingers('TouchDown'));
  take(canvas, 'touchmove', sendFingers('TouchMove'));
  take(canvas, 'touchend', sendFingers('TouchUp'));
  const loseFocus = () => send('FocusLost');
  canvas.addEventListener('touchcancel', loseFocus);
  window.addEventListener('blur', loseFocus);
  document.addEventListener('visibilitychange', loseFocus);

  window.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.metaKey) {
      if (['+', '=', '-'].includes(event.key)) event.preventDefault();
    } else if (!event.isComposing && !/^F\d/.test(event.key)) {
      if (event.key.length > 1) event.preventDefault();  // Characters go on to the hidden field.
      send('KeyDown', {text: event.key});
    }
  });
  window.addEventListener('keyup', (event) => send('KeyUp', {text: event.key}));

  // An on-screen keyboard reports no keys, only changes to the field. So the field always holds one character,
  // whose loss means a backspace.
  const filler = ' ';
  const passTextOn = (event) => {
    if (event.isComposing) return;
    if (keyboard.value === '') send('KeyDown', {text: 'Backspace'});
    const text = keyboard.value.replace(filler, '');
    if (text) send('Text', {text});
    keyboard.value = filler;
  };
  keyboard.value = filler;
  keyboard.addEventListener('input', passTextOn);
  keyboard.addEventListener('compositionend', passTextOn);
}
