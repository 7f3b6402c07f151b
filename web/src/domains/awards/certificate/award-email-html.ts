// The HTML part of an award's e-mail draft: a whole page for mail programs,
// so only tables and inline styles. Every text of the award and of the
// translations goes through `escapeHtml`: a title such as "<b>Best</b>"
// arrives as those characters, never as markup.
import { unitLine, type CertificateContent } from "./certificate-content";
import { escapeHtml } from "./certificate-text";

const SERIF = "Georgia,'Times New Roman',serif";
const SANS = "Helvetica,Arial,sans-serif";
const INK = "#2A2A28";
const SOFT = "#5B5A55";
const FAINT = "#7A7972";
const RULE = "#E6E3DC";
const SEPARATOR = "&nbsp;&nbsp;&middot;&nbsp;&nbsp;";

const rule = `<tr><td style="border-top:1px solid ${RULE};font-size:0;line-height:0;height:1px;">&nbsp;</td></tr>`;

const labelStyle = (size: number, spacing: number) =>
  `font-family:${SANS};font-size:${size}px;font-weight:bold;letter-spacing:${spacing}px;color:${FAINT};text-transform:uppercase;`;

function row(style: string, inner: string): string {
  return `<tr><td align="center" style="${style}">${inner}</td></tr>`;
}

function factCell(width: string, label: string, value: string, divided: boolean): string {
  const border = divided ? `border-left:1px solid ${RULE};` : "";
  return (
    `<td width="${width}" align="center" valign="top" style="width:${width};padding:18px 8px;${border}">` +
    `<div style="${labelStyle(9, 1.5)}">${escapeHtml(label)}</div>` +
    `<div style="font-family:${SERIF};font-size:14px;font-weight:bold;color:${INK};padding-top:6px;">${escapeHtml(value)}</div>` +
    `</td>`
  );
}

export function buildAwardEmailHtml(content: CertificateContent): string {
  const { labels } = content;
  const eyebrow = [content.tierLabel, content.typeLabel, labels.htmlAward].map(escapeHtml).join(SEPARATOR);
  const ornamentRule = `<span style="display:inline-block;width:80px;height:1px;background:${SOFT};vertical-align:middle;"></span>`;
  const units = unitLine(content);
  const rows = [
    row(`padding:36px 40px 0;${labelStyle(11, 2.5)}`, eyebrow),
    row(`padding:14px 40px 0;color:${SOFT};font-size:12px;`, `${ornamentRule}&nbsp;&nbsp;&#9670;&nbsp;&nbsp;${ornamentRule}`),
    row(
      "padding:18px 40px 0;",
      `<h1 style="margin:0;font-family:${SERIF};font-size:36px;font-weight:bold;line-height:1.15;color:${INK};">${escapeHtml(content.title)}</h1>`,
    ),
    content.description === ""
      ? ""
      : row(`padding:14px 60px 0;font-family:${SERIF};font-style:italic;font-size:15px;line-height:1.55;color:${SOFT};`, escapeHtml(content.description)),
    row(
      "padding:28px 40px 24px;",
      `<table role="presentation" cellpadding="0" cellspacing="0" border="0" align="center"><tr>` +
        `<td width="80" height="80" align="center" valign="middle" style="width:80px;height:80px;border-radius:50%;background:#F2F0EB;border:2px solid ${SOFT};font-size:32px;line-height:80px;color:${SOFT};">&#9733;</td>` +
        `</tr></table>` +
        `<div style="${labelStyle(9, 2)}padding-top:10px;">${escapeHtml(content.tierLabel)}</div>`,
    ),
    rule,
    row(
      "padding:22px 40px;",
      `<div style="${labelStyle(11, 1.8)}">${escapeHtml(labels.htmlAwardedTo)}</div>` +
        `<div style="font-family:${SERIF};font-size:24px;font-weight:bold;color:${INK};padding-top:8px;">${escapeHtml(content.recipientName || "—")}</div>` +
        (units === "" ? "" : `<div style="font-family:${SERIF};font-style:italic;font-size:13px;color:${SOFT};padding-top:4px;">${escapeHtml(units)}</div>`),
    ),
    rule,
    `<tr><td><table role="presentation" width="100%" cellpadding="0" cellspacing="0" border="0"><tr>` +
      factCell("33%", labels.htmlEarned, content.dateLong || "—", false) +
      factCell("34%", labels.htmlIssuedBy, content.issuer || "—", true) +
      factCell("33%", labels.htmlReward, content.points || "—", true) +
      `</tr></table></td></tr>`,
    rule,
    row(
      `padding:16px 40px 20px;font-family:${SANS};font-size:10px;letter-spacing:1.5px;color:${FAINT};`,
      `<strong>CORVANE</strong>${SEPARATOR}${escapeHtml(content.serial)}`,
    ),
  ];
  return [
    "<!DOCTYPE html>",
    '<html lang="en">',
    "<head>",
    '<meta charset="utf-8">',
    '<meta name="viewport" content="width=device-width, initial-scale=1">',
    `<title>${escapeHtml(content.title)}</title>`,
    "</head>",
    `<body style="margin:0;padding:24px;background:#F2F0EB;font-family:${SERIF};color:${INK};">`,
    `<table role="presentation" width="100%" cellpadding="0" cellspacing="0" border="0" style="background:#F2F0EB;"><tr><td align="center">`,
    `<table role="presentation" width="600" cellpadding="0" cellspacing="0" border="0" style="width:100%;max-width:600px;background:#FFFFFF;border:1px solid #A8A294;border-radius:8px;">`,
    ...rows.filter((r) => r !== ""),
    "</table>",
    "</td></tr></table>",
    "</body>",
    "</html>",
  ].join("\n");
}
