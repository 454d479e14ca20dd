// The article pane. Articles come from the works, which are not ours: the page's policy runs
// no script but the reader's own, and an article is parsed inert, cleaned of what could run or
// navigate, and shown in a shadow root. Its hits (marked by the engine) are walked with
// next/previous; its links are handed to the reader.
const kDropped = "script, iframe, frame, frameset, object, embed, applet, form, base, meta, link";

function clean(html) {
  const page = new DOMParser().parseFromString(html, "text/html");
  page.querySelectorAll(kDropped).forEach((node) => node.remove());
  for (const node of page.body.querySelectorAll("*")) {
    for (const attribute of [...node.attributes]) {
      const value = attribute.value.trim().toLowerCase();
      if (attribute.name.startsWith("on") || value.startsWith("javascript:")) {
        node.removeAttribute(attribute.name);
      }
    }
  }
  return page.body;
}

export class ArticleView {
  constructor(host, counter, bar, onLink) {
    this.host = host;
    this.counter = counter;
    this.bar = bar;
    this.root = host.attachShadow({ mode: "open" });
    this.hits = [];
    this.current = -1;
    this.root.addEventListener("click", (event) => {
      const link = event.target.closest("a[href]");
      if (!link) return;
      event.preventDefault();
      onLink(link.getAttribute("href"));
    });
  }

  show(html) {
    const style = document.createElement("link");
    style.rel = "stylesheet";
    style.href = "article.css";
    const body = document.createElement("article");
    body.append(...clean(html).childNodes);
    this.root.replaceChildren(style, body);
    this.hits = [...this.root.querySelectorAll("mark")];
    this.current = -1;
    this.host.scrollTop = 0;
    this.bar.hidden = this.hits.length === 0;
    this.step(1);
  }

  // Moves to the next (1) or previous (-1) hit, round the end.
  step(direction) {
    if (!this.hits.length) return;
    if (this.current >= 0) this.hits[this.current].classList.remove("current");
    this.current = (this.current + direction + this.hits.length) % this.hits.length;
    const hit = this.hits[this.current];
    hit.classList.add("current");
    hit.scrollIntoView({ block: "center" });
    this.counter.textContent = this.current + 1 + " / " + this.hits.length;
  }

  state() {
    return this.hits.length ? this.current + 1 + "/" + this.hits.length : "";
  }
}
