// `MarkdownView`: service-supplied markdown shown as sanitised HTML. A press
// on one of its links opens the address in the system's own program (the
// browser or the mail client) instead of inside the application window.
import { useMemo, type MouseEvent } from "react";

import { cn } from "../../lib/cn";
import { invoke } from "../../native/bridge";
import { isOpenableLink, markdownToSafeHtml } from "./safe-markdown";

export type MarkdownViewProps = { source: string; className?: string };

export function openOutside(url: string): void {
  if (!isOpenableLink(url)) return;
  invoke("plugin:opener|open_url", { url: url.trim() }).catch(() => undefined);
}

function onLinkPress(e: MouseEvent<HTMLDivElement>): void {
  const target = e.target instanceof Element ? e.target.closest("a") : null;
  if (!target) return;
  e.preventDefault();
  const href = target.getAttribute("href");
  if (href) openOutside(href);
}

const PROSE = [
  "text-sm leading-relaxed text-foreground break-words",
  "[&_p]:my-2 [&_p:first-child]:mt-0 [&_p:last-child]:mb-0",
  "[&_h1]:mt-4 [&_h1]:mb-2 [&_h1]:text-lg [&_h1]:font-semibold",
  "[&_h2]:mt-4 [&_h2]:mb-2 [&_h2]:text-base [&_h2]:font-semibold",
  "[&_h3]:mt-3 [&_h3]:mb-1 [&_h3]:font-semibold [&_h4]:font-semibold",
  "[&_ul]:my-2 [&_ul]:list-disc [&_ul]:pl-5 [&_ol]:my-2 [&_ol]:list-decimal [&_ol]:pl-5 [&_li]:my-0.5",
  "[&_a]:text-primary [&_a]:underline [&_a]:cursor-pointer",
  "[&_code]:rounded [&_code]:bg-muted [&_code]:px-1 [&_code]:font-mono [&_code]:text-xs",
  "[&_pre]:my-2 [&_pre]:overflow-x-auto [&_pre]:rounded-md [&_pre]:bg-muted [&_pre]:p-3",
  "[&_blockquote]:my-2 [&_blockquote]:border-l-2 [&_blockquote]:border-border [&_blockquote]:pl-3 [&_blockquote]:text-muted-foreground",
  "[&_hr]:my-3 [&_hr]:border-border",
  "[&_table]:my-2 [&_table]:border-collapse [&_th]:border [&_th]:border-border [&_th]:px-2 [&_th]:py-1 [&_td]:border [&_td]:border-border [&_td]:px-2 [&_td]:py-1",
].join(" ");

export function MarkdownView({ source, className }: MarkdownViewProps) {
  const html = useMemo(() => markdownToSafeHtml(source), [source]);
  // The HTML has passed the sanitiser's allow-list (safe-markdown.ts).
  return <div className={cn(PROSE, className)} onClick={onLinkPress} dangerouslySetInnerHTML={{ __html: html }} />;
}
