// The e-mail draft of an award: a multipart message with the plain text and
// the HTML page, marked unsent so that mail programs open it as a draft to
// address and send. Lines end with CR LF, as mail wants.
import { buildAwardEmailHtml } from "./award-email-html";
import { buildAwardPlainText } from "./award-plain-text";
import type { CertificateContent } from "./certificate-content";
import { encodeMimeHeader, utf8Base64 } from "./certificate-text";

const CRLF = "\r\n";
const BASE64_LINE = 76;
const BOUNDARY_PREFIX = "corvane";

export function awardEmailSubject(title: string): string {
  return `Achievement: ${title}`;
}

// Unique enough that no line of the two parts can be taken for it.
export function mimeBoundary(now: number = Date.now(), random: () => number = Math.random): string {
  let tail = "";
  for (let i = 0; i < 6; i += 1) tail += Math.floor(random() * 36).toString(36);
  return `${BOUNDARY_PREFIX}_${now.toString(36)}_${tail}`;
}

function base64Lines(text: string): string[] {
  const encoded = utf8Base64(text);
  const lines: string[] = [];
  for (let i = 0; i < encoded.length; i += BASE64_LINE) lines.push(encoded.slice(i, i + BASE64_LINE));
  return lines;
}

export function buildAwardEml(content: CertificateContent, boundary: string = mimeBoundary()): string {
  const plain = buildAwardPlainText(content).replace(/\r?\n/g, CRLF);
  return [
    `Subject: ${encodeMimeHeader(awardEmailSubject(content.title))}`,
    "X-Unsent: 1",
    "MIME-Version: 1.0",
    `Content-Type: multipart/alternative; boundary="${boundary}"`,
    "",
    `--${boundary}`,
    "Content-Type: text/plain; charset=utf-8",
    "Content-Transfer-Encoding: 8bit",
    "",
    plain,
    "",
    `--${boundary}`,
    "Content-Type: text/html; charset=utf-8",
    "Content-Transfer-Encoding: base64",
    "",
    ...base64Lines(buildAwardEmailHtml(content)),
    "",
    `--${boundary}--`,
    "",
  ].join(CRLF);
}
