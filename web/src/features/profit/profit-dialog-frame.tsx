// The frame of the profit page's detail dialogs: an icon tile, the title
// with an optional pill, a one-line subtitle and a scrolling body.
import type { LucideIcon } from "lucide-react";
import type { ReactNode } from "react";

import { cn } from "../../lib/cn";
import { Modal } from "../../ui/dialogs/modal";
import { figures } from "./profit-colors";
import { IconTile } from "./profit-widgets";

export type ProfitDialogFrameProps = {
  icon: LucideIcon;
  color: string;
  title: string;
  pill?: ReactNode;
  subtitle: string;
  onClose: () => void;
  children: ReactNode;
};

export function ProfitDialogFrame({ icon, color, title, pill, subtitle, onClose, children }: ProfitDialogFrameProps) {
  return (
    <Modal
      open
      onClose={onClose}
      title={title}
      size="md"
      className="max-h-[80vh]"
      header={
        <div className="flex min-w-0 items-center gap-3">
          <IconTile icon={icon} color={color} />
          <div className="min-w-0 flex-1">
            <div className="flex min-w-0 items-center gap-2">
              <h2 className="truncate text-lg font-semibold text-foreground">{title}</h2>
              {pill}
            </div>
            <p className="truncate text-sm text-muted-foreground">{subtitle}</p>
          </div>
        </div>
      }
    >
      <div className="flex flex-col gap-5">{children}</div>
    </Modal>
  );
}

// The dialog's leading figure: a label, the amount large in its colour and a line under it.
export function SummaryBlock({ label, amount, color, line }: { label: string; amount: string; color: string; line?: ReactNode }) {
  return (
    <div className="rounded-md border border-border bg-muted/40 p-4">
      <p className="text-xs text-muted-foreground">{label}</p>
      <p className={cn("text-2xl font-bold", figures)} style={{ color }}>
        {amount}
      </p>
      {line ? <p className="mt-0.5 text-xs text-muted-foreground">{line}</p> : null}
    </div>
  );
}

export function FillBar({ percent, color, className }: { percent: number; color: string; className?: string }) {
  return (
    <span className={cn("block overflow-hidden rounded-full bg-muted", className)}>
      <span className="block h-full rounded-full" style={{ width: `${Math.min(100, Math.max(0, percent))}%`, background: color }} />
    </span>
  );
}
