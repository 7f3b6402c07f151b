// Markdown from the service (legal documents, notices, release notes) turned
// into HTML that is safe to show. react-markdown parses it; HTML written into
// the text is never markup: it stays the text it is. The element tree is
// written out as HTML and passed through DOMPurify with an allow-list of
// plain elements, so nothing that reaches the page can run a script, load a
// frame or an object, post a form, carry an `on*` handler or style, or link
// anywhere but an http(s) or mailto address.
import DOMPurify from "dompurify";
import { Fragment, isValidElement, type ReactElement, type ReactNode } from "react";
import Markdown from "react-markdown";

import { isExternalAddress } from "../../native/open-external";

export const PLAIN_ELEMENTS = [
  "p", "br", "hr", "h1", "h2", "h3", "h4", "h5", "h6", "strong", "em", "b", "i", "del", "s", "code", "pre",
  "blockquote", "ul", "ol", "li", "a", "table", "thead", "tbody", "tr", "th", "td",
];

const PLAIN_ATTRIBUTES = ["href", "title", "start"];

// Our own instance, so that the hook below stays out of anyone else's use.
const purifier = DOMPurify();
purifier.addHook("afterSanitizeAttributes", (node) => {
  if (node.nodeName !== "A") return;
  const href = node.getAttribute("href");
  if (href === null || !isExternalAddress(href)) node.removeAttribute("href");
  else node.setAttribute("rel", "noopener noreferrer");
});

const POLICY = {
  ALLOWED_TAGS: PLAIN_ELEMENTS,
  ALLOWED_ATTR: PLAIN_ATTRIBUTES,
  ALLOW_DATA_ATTR: false,
  ALLOW_ARIA_ATTR: false,
  ALLOWED_URI_REGEXP: /^(?:https?|mailto):/i,
  FORBID_TAGS: ["script", "style", "iframe", "object", "embed", "form", "input", "img", "svg", "math"],
  KEEP_CONTENT: true,
};

function escapeText(text: string): string {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
}

function escapeAttribute(text: string): string {
  return escapeText(text).replace(/"/g, "&quot;");
}

const VOID_ELEMENTS = new Set(["br", "hr"]);

function attributesOf(props: Record<string, unknown>): string {
  let out = "";
  for (const [name, value] of Object.entries(props)) {
    if (name === "children" || name === "node") continue;
    const attribute = name === "className" ? "class" : name;
    if (typeof value === "string" || typeof value === "number") out += ` ${attribute}="${escapeAttribute(String(value))}"`;
  }
  return out;
}

// The parser's answer is a tree of plain host elements (no components are
// given to it), written out here as HTML.
function toHtml(node: ReactNode): string {
  if (node === null || node === undefined || typeof node === "boolean") return "";
  if (typeof node === "string" || typeof node === "number") return escapeText(String(node));
  if (Array.isArray(node)) return node.map(toHtml).join("");
  if (!isValidElement(node)) return "";
  const element = node as ReactElement<Record<string, unknown>>;
  const children = toHtml(element.props.children as ReactNode);
  if (element.type === Fragment || typeof element.type !== "string") return children;
  const tag = element.type;
  if (VOID_ELEMENTS.has(tag)) return `<${tag}${attributesOf(element.props)}>`;
  return `<${tag}${attributesOf(element.props)}>${children}</${tag}>`;
}

export function markdownToSafeHtml(markdown: string): string {
  const tree = Markdown({ children: markdown, allowedElements: PLAIN_ELEMENTS, unwrapDisallowed: true });
  return purifier.sanitize(toHtml(tree), POLICY);
}
