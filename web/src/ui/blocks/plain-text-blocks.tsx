// Plain text shown as paragraphs, headings and lists; never as markup.
import { cn } from "../../lib/cn";
import { plainTextBlocks } from "./plain-text";

export type PlainTextBlocksProps = { text: string; className?: string };

export function PlainTextBlocks({ text, className }: PlainTextBlocksProps) {
  const blocks = plainTextBlocks(text);
  return (
    <div className={cn("flex flex-col gap-1.5 break-words [overflow-wrap:anywhere]", className)}>
      {blocks.map((block, i) => {
        if (block.type === "heading") return <p key={i} className="font-medium">{block.text}</p>;
        if (block.type === "p") return <p key={i}>{block.text}</p>;
        const items = block.items.map((item, j) => <li key={j}>{item}</li>);
        return block.type === "ul" ? (
          <ul key={i} className="list-disc pl-5">
            {items}
          </ul>
        ) : (
          <ol key={i} className="list-decimal pl-5" start={block.start}>
            {items}
          </ol>
        );
      })}
    </div>
  );
}
