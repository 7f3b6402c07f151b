// The plain-text form of a certificate: the body of the `mailto:` fallback
// and the text part of the e-mail draft. Lines end with a line feed; the
// draft turns them into CR LF itself.
import type { CertificateContent } from "./certificate-content";

export function buildAwardPlainText(content: CertificateContent): string {
  const { labels } = content;
  const lines = [content.title, `${content.tierLabel} · ${content.typeLabel} · Corvane`];
  if (content.description !== "") lines.push("", content.description);
  lines.push("");
  if (labels.earnedLong !== "") lines.push(labels.earnedLong);
  if (content.recipientName !== "") lines.push(`${labels.recipient}: ${content.recipientName}`);
  if (content.points !== "") lines.push(`${labels.reward}: ${content.points}`);
  if (content.id !== "") lines.push(`CORVANE · ${content.serial}`);
  return lines.join("\n");
}
