// `SafeMarkdown`: service-supplied markdown shown as sanitised HTML
// (markdown-html.ts). A link inside opens in the default browser or mail
// program, never inside the application's window.
import { useMemo, type MouseEvent } from "react";

import { cn } from "../../lib/cn";
import { openExternal } from "../../native/open-external";
import { markdownToSafeHtml } from "./markdown-html";

// The plain elements' looks, kept with the component that makes them.
const PROSE = [
  "text-sm leading-relaxed text-foreground break-words",
  "[&_h1]:mt-4 [&_h1]:mb-2 [&_h1]:text-lg [&_h1]:font-semibold [&_h2]:mt-4 [&_h2]:mb-2 [&_h2]:text-base [&_h2]:font-semibold",
  "[&_h3]:mt-3 [&_h3]:mb-1 [&_h3]:font-semibold [&_h4]:mt-3 [&_h4]:font-semibold [&_p]:my-2",
  "[&_ul]:my-2 [&_ul]:list-disc [&_ul]:pl-5 [&_ol]:my-2 [&_ol]:list-decimal [&_ol]:pl-5 [&_li]:my-0.5",
  "[&_a]:text-primary [&_a]:underline [&_a]:cursor-pointer [&_code]:rounded [&_code]:bg-muted [&_code]:px-1 [&_code]:font-mono [&_code]:text-xs",
  "[&_pre]:my-2 [&_pre]:overflow-x-auto [&_pre]:rounded-md [&_pre]:bg-muted [&_pre]:p-3 [&_blockquote]:border-l-2 [&_blockquote]:border-border [&_blockquote]:pl-3 [&_blockquote]:text-muted-foreground",
  "[&_hr]:my-4 [&_hr]:border-border [&_table]:my-2 [&_td]:border [&_td]:border-border [&_td]:px-2 [&_th]:border [&_th]:border-border [&_th]:px-2",
].join(" ");

export type SafeMarkdownProps = { markdown: string; className?: string };

// A long list draws the same texts again as its rows leave the view and come
// back: each text is turned into HTML once, the most recently shown kept.
const KEPT_TEXTS = 300;
const converted = new Map<string, string>();

function safeHtmlOf(markdown: string): string {
  const kept = converted.get(markdown);
  if (kept !== undefined) {
    converted.delete(markdown);
    converted.set(markdown, kept);
    return kept;
  }
  const html = markdownToSafeHtml(markdown);
  converted.set(markdown, html);
  const oldest = converted.keys().next();
  if (converted.size > KEPT_TEXTS && !oldest.done) converted.delete(oldest.value);
  return html;
}

function followLink(event: MouseEvent<HTMLDivElement>): void {
  const link = (event.target as Element | null)?.closest?.("a");
  if (!link) return;
  event.preventDefault();
  const href = link.getAttribute("href");
  if (href) openExternal(href);
}

export function SafeMarkdown({ markdown, className }: SafeMarkdownProps) {
  const html = useMemo(() => safeHtmlOf(markdown), [markdown]);
  return (
    <div
      className={cn(PROSE, className)}
      onClick={followLink}
      onAuxClick={followLink}
      dangerouslySetInnerHTML={{ __html: html }}
    />
  );
}
