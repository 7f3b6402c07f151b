// Markdown from the service (change logs, legal texts, notices) turned into
// HTML that is safe to put into the page. Raw HTML inside the markdown is
// shown as the text it is, never as markup; the rendered HTML then passes an
// allow-list of plain elements with no event handlers, no styles and links
// only to http(s) and mailto addresses. GitHub flavour, single line breaks
// kept. Pure; needs a DOM for the sanitiser.
import DOMPurify from "dompurify";
import { Marked, type Tokens } from "marked";

const PLAIN_ELEMENTS = [
  "a",
  "b",
  "blockquote",
  "br",
  "code",
  "del",
  "em",
  "h1",
  "h2",
  "h3",
  "h4",
  "h5",
  "h6",
  "hr",
  "i",
  "li",
  "ol",
  "p",
  "pre",
  "s",
  "strong",
  "table",
  "tbody",
  "td",
  "th",
  "thead",
  "tr",
  "ul",
];

const PLAIN_ATTRIBUTES = ["href", "title", "align"];

const OPENABLE_LINK = /^(?:https?:|mailto:)/i;

export function isOpenableLink(href: string): boolean {
  return OPENABLE_LINK.test(href.trim());
}

function escapeText(text: string): string {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}

const markdown = new Marked({
  gfm: true,
  breaks: true,
  async: false,
  renderer: {
    html: (token: Tokens.HTML | Tokens.Tag) => escapeText(token.text),
  },
});

let purifier: ReturnType<typeof DOMPurify> | null = null;

function sanitiser(): ReturnType<typeof DOMPurify> {
  if (purifier) return purifier;
  purifier = DOMPurify(window);
  purifier.addHook("afterSanitizeAttributes", (node) => {
    if (node.nodeName !== "A") return;
    const href = node.getAttribute("href");
    if (href !== null && !isOpenableLink(href)) node.removeAttribute("href");
  });
  return purifier;
}

export function markdownToSafeHtml(source: string): string {
  const html = markdown.parse(source, { async: false });
  return sanitiser().sanitize(html, {
    ALLOWED_TAGS: PLAIN_ELEMENTS,
    ALLOWED_ATTR: PLAIN_ATTRIBUTES,
    ALLOW_DATA_ATTR: false,
    ALLOW_ARIA_ATTR: false,
    ALLOWED_URI_REGEXP: OPENABLE_LINK,
  });
}
