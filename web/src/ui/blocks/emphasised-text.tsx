// A translated text whose `<strong>` parts show as emphasis, with values
// (names typed by users) put in as plain text: the translation is parsed for
// its own markup before any value goes in, so markup in a value stays text.
import { Fragment, type ReactNode } from "react";

// Stands in for each value while the translation is parsed.
export const VALUE_MARK = "\u0001";

function withValues(text: string, values: readonly string[], next: { at: number }): ReactNode[] {
  const parts = text.split(VALUE_MARK);
  const nodes: ReactNode[] = [];
  parts.forEach((part, i) => {
    if (part) nodes.push(part);
    if (i < parts.length - 1) nodes.push(values[next.at++] ?? "");
  });
  return nodes;
}

// `text` is the translation with every value given as VALUE_MARK, in order.
export function emphasisedNodes(text: string, values: readonly string[] = []): ReactNode[] {
  const next = { at: 0 };
  return text.split(/<strong>([\s\S]*?)<\/strong>/).map((piece, i) =>
    i % 2 === 1 ? <strong key={i} className="font-semibold text-foreground">{withValues(piece, values, next)}</strong> : <Fragment key={i}>{withValues(piece, values, next)}</Fragment>,
  );
}

export type EmphasisedTextProps = { text: string; values?: readonly string[]; className?: string };

export function EmphasisedText({ text, values, className }: EmphasisedTextProps) {
  return <span className={className}>{emphasisedNodes(text, values)}</span>;
}
