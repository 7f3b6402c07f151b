// Text helpers of an award's certificate and its e-mail draft: the serial,
// the file names, and the escaping that keeps an award's own texts (titles
// and names that anyone may have typed) plain text inside HTML markup and
// mail headers. Pure functions.
import { bytesToBase64 } from "../../../lib/base64-bytes";

const LAST_ID_CHARS = 6;

// "NO. A1B2C3": the id's last six characters; an id too short to tell one
// award from another shows zeros.
export function awardSerial(id: string): string {
  return id.length >= 3 ? `NO. ${id.slice(-LAST_ID_CHARS).toUpperCase()}` : "NO. 000";
}

// "Q3 — Top Seller!" gives "q3-top-seller"; a title with no letter or digit
// gives "award".
export function awardFileSlug(title: string): string {
  const slug = title
    .replace(/[^A-Za-z0-9]+/g, "-")
    .toLowerCase()
    .replace(/^-/, "")
    .replace(/-$/, "");
  return slug === "" ? "award" : slug;
}

// "corvane-award-q3-top-seller-a1b2c3.pdf": the id part keeps its case and
// only ASCII letters and digits, so nothing of the id can make a path.
export function awardFileName(title: string, id: string, extension: "pdf" | "eml"): string {
  const idPart = id === "" ? "" : `-${id.slice(-LAST_ID_CHARS).replace(/[^A-Za-z0-9]/g, "")}`;
  return `corvane-award-${awardFileSlug(title)}${idPart}.${extension}`;
}

// The ampersand first, so the entities the others become stay as they are.
export function escapeHtml(text: string): string {
  return text
    .replace(/&/g, "&amp;")
    .replace(/</g, "&lt;")
    .replace(/>/g, "&gt;")
    .replace(/"/g, "&quot;")
    .replace(/'/g, "&#39;");
}

export function utf8Base64(text: string): string {
  return bytesToBase64(new TextEncoder().encode(text));
}

// A header value as it stands when it is printable ASCII, else one RFC 2047
// encoded word. Line breaks are never printable, so a title cannot add a
// header of its own.
export function encodeMimeHeader(text: string): string {
  return /^[\x20-\x7E]*$/.test(text) ? text : `=?UTF-8?B?${utf8Base64(text)}?=`;
}
