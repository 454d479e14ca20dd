// The window's own measure of its speed, when its address asks for it ("timing=1", as the
// benchmark opens it): the time from the last key pressed to the frame that shows what it did
// (the list and the suggestions updated, an article shown), as the part "tN=MS" of the
// window's title, N counting the measures. Nothing is measured otherwise.
const on = new URLSearchParams(location.search).get("timing") === "1";
let pressed = 0; // the time stamp of the last key pressed
let count = 0;
let last = "";

export function keyPressed(event) {
  if (on) pressed = event.timeStamp;
}

// A key pressed where this page does not see it (in the article), ms ago.
export function pressedAgo(ms) {
  if (on) pressed = performance.now() - ms;
}

// What the key did is in the page: measured once the frame after it is painted; then shown()
// holds the measure and refresh() rewrites the title.
export function done(refresh) {
  if (!on || !pressed) return;
  const start = pressed;
  pressed = 0;
  requestAnimationFrame(() =>
    requestAnimationFrame(() => {
      last = "t" + ++count + "=" + (performance.now() - start).toFixed(1);
      refresh();
    })
  );
}

export function shown() {
  return last;
}
