// The article pane. Articles are pages of the work ("zt://" addresses), which are not ours:
// lyn shows them over this pane's place in a view where no script runs (not even the
// reader's), and tells this page, by the document event "lyn-article", of the links followed
// in them, of the pages loaded and of what a find counted. Hits are the anchors zthlt_N of the page's hlt
// positions, walked by scrolling the view to them; zoom and find act on that view.
const kVariables = ["--text", "--paper", "--link", "--mark", "--current"];
const kZooms = [0.5, 0.67, 0.8, 0.9, 1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3];

function ask(message) {
  return window.webkit.messageHandlers.article.postMessage(JSON.stringify(message));
}

// The hit positions of a page's address ("…?hlt=3,7").
function hitsOf(url) {
  const query = url.includes("?") ? url.slice(url.indexOf("?") + 1) : "";
  const hlt = new URLSearchParams(query).get("hlt");
  return hlt ? hlt.split(",").filter(Boolean) : [];
}

export class ArticleView {
  constructor(host, counter, bar, onLink) {
    this.host = host;
    this.counter = counter;
    this.bar = bar;
    this.onLink = onLink;
    this.listeners = [];
    this.hits = [];
    this.current = -1;
    this.shown = false;
    this.page = ""; // the page shown, without its fragment
    this.loaded = () => {}; // resolves the promise of the page being shown
    this.zoom = kZooms.indexOf(1);
    new ResizeObserver(() => this.place()).observe(host);
    window.addEventListener("resize", () => this.place());
    document.addEventListener("lyn-article", (event) => this.heard(event.detail));
    // The theme's colours go with the article's style, and follow a change of theme.
    new MutationObserver(() => this.restyle()).observe(document.body, { attributes: true });
    fetch("article.css")
      .then((answer) => answer.text())
      .then((css) => {
        this.css = css;
        this.restyle();
      });
  }

  // Events of lyn: {link, since}, {loaded}, {found}, {lookup}; all go to the listeners too.
  heard(detail) {
    if (detail.loaded !== undefined && !detail.loaded.startsWith("about:")) this.loaded();
    if (detail.link !== undefined) this.onLink(detail.link);
    this.listeners.forEach((listener) => listener(detail));
  }

  listen(listener) {
    this.listeners.push(listener);
  }

  rect() {
    const box = this.host.getBoundingClientRect();
    return [box.left, box.top, box.width, box.height].map(Math.round);
  }

  place() {
    if (this.shown) ask({ op: "place", rect: this.rect() });
  }

  restyle() {
    if (this.css === undefined) return;
    const style = getComputedStyle(document.body);
    const colours = kVariables.map((name) => name + ": " + style.getPropertyValue(name) + ";");
    ask({ op: "style", css: ":root { " + colours.join(" ") + " }\n" + this.css });
  }

  // Shows the page of url, scrolled to its first hit; resolves once lyn has loaded it (at once
  // when only its hit changes).
  show(url) {
    const page = url.replace(/#.*$/, "");
    const same = this.shown && page === this.page;
    this.page = page;
    this.hits = hitsOf(url);
    this.current = this.hits.length ? 0 : -1;
    this.shown = true;
    this.host.replaceChildren();
    this.bar.hidden = this.hits.length === 0;
    this.count();
    const anchor = this.hits.length ? "#zthlt_" + this.hits[0] : "";
    const shown = new Promise((resolve) => (this.loaded = resolve));
    ask({ op: "show", url: url + anchor, rect: this.rect() });
    if (same) this.loaded();
    return shown;
  }

  // No article: the pane says why instead of keeping the last one.
  clear(text) {
    this.hits = [];
    this.current = -1;
    this.shown = false;
    this.page = "";
    this.bar.hidden = true;
    this.host.replaceChildren();
    const empty = document.createElement("p");
    empty.className = "empty";
    empty.textContent = text;
    this.host.append(empty);
    ask({ op: "hide" });
  }

  // Moves to the next (1) or previous (-1) hit, round the end.
  step(direction) {
    if (!this.hits.length) return;
    this.current = (this.current + direction + this.hits.length) % this.hits.length;
    this.count();
    ask({ op: "hit", anchor: "zthlt_" + this.hits[this.current] });
  }

  count() {
    this.counter.textContent = this.hits.length ? this.current + 1 + " / " + this.hits.length : "";
  }

  // Zooms in (1), out (-1) or back to the usual size (0); the zoom kept, as a percentage.
  zoomBy(direction) {
    const usual = kZooms.indexOf(1);
    const to = direction === 0 ? usual : this.zoom + direction;
    this.zoom = Math.max(0, Math.min(kZooms.length - 1, to));
    if (this.shown) ask({ op: "zoom", level: kZooms[this.zoom] });
    return Math.round(kZooms[this.zoom] * 100);
  }

  // Finds text in the article (again: the next one, or the previous one going backwards);
  // the count comes back as a {found} event. An empty text ends the find.
  find(text, backwards) {
    if (this.shown) ask({ op: "find", text: text, backwards: backwards });
  }

  // The focus to the article, on its first link.
  focus() {
    if (!this.shown) return false;
    ask({ op: "focus" });
    return true;
  }

  state() {
    return this.hits.length ? this.current + 1 + "/" + this.hits.length : "";
  }
}
