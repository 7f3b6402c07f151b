// The frame both invoice generators' dialogs share: a row a client group,
// the readiness banner, the held and zero-amount hints, and the footer that
// starts the run. Each generator passes its texts, its grouping and totals.
import type { LucideIcon } from "lucide-react";
import { AlertTriangle, Eye, FileText, Loader2 } from "lucide-react";
import type { ReactNode } from "react";

import { EmptyState } from "../../../ui/blocks/empty-state";
import { Tooltip } from "../../../ui/blocks/tooltip";
import { buttonPrimary, buttonSecondary, iconButton } from "../../../ui/design/recipes";
import { Modal } from "../../../ui/dialogs/modal";
import { cn } from "../../../lib/cn";
import { BillingReadinessBanner } from "../readiness-banner";
import { useBillingReadiness } from "../use-billing-readiness";

export const groupPill = "rounded-full px-2 text-[11px]";

export type GenerationGroupRowProps = {
  client: string;
  chargeable: boolean;
  included: number;
  // Pills shown right after the client's name, before the zero and included ones.
  pills?: ReactNode;
  counts: readonly (string | null)[];
  amount: string;
  texts: { zeroPill: string; includedTooltip: string; includedCount: string; amountHint: string; preview: string };
  onPreview: () => void;
};

export function GenerationGroupRow({ client, chargeable, included, pills, counts, amount, texts, onPreview }: GenerationGroupRowProps) {
  return (
    <li className={cn("flex items-center gap-3 rounded-md border border-border px-3 py-2", !chargeable && "opacity-55")}>
      <div className="flex min-w-0 flex-1 flex-col gap-0.5">
        <span className="flex flex-wrap items-center gap-1.5 text-sm font-medium">
          {client}
          {pills}
          {!chargeable ? <span className={cn(groupPill, "bg-amber-500/15 text-amber-700 dark:text-amber-300")}>{texts.zeroPill}</span> : null}
          {chargeable && included > 0 ? (
            <Tooltip content={texts.includedTooltip}>
              <span className={cn(groupPill, "bg-teal/15")}>{texts.includedCount}</span>
            </Tooltip>
          ) : null}
        </span>
        <span className="text-xs text-muted-foreground">{counts.filter(Boolean).join(" · ")}</span>
      </div>
      <div className="flex flex-col items-end">
        <span className="text-sm font-semibold tabular-nums">{amount}</span>
        <span className="text-[11px] text-muted-foreground">{texts.amountHint}</span>
      </div>
      {chargeable ? (
        <Tooltip content={texts.preview}>
          <button type="button" className={iconButton} aria-label={`${texts.preview}: ${client}`} onClick={onPreview}>
            <Eye aria-hidden="true" className="h-4 w-4" />
          </button>
        </Tooltip>
      ) : null}
    </li>
  );
}

export type GenerationDialogTexts = {
  title: string;
  description: string;
  summary: string;
  cancel: string;
  generating: string;
  generate: string;
  emptyTitle: string;
  emptyHint: string;
  zeroAmountHint: string;
  heldHint: string;
  taxNote: string;
};

export type GenerationDialogProps = {
  open: boolean;
  onClose: () => void;
  texts: GenerationDialogTexts;
  emptyIcon: LucideIcon;
  groupCount: number;
  invoices: number;
  skipped: number;
  generation: { running: boolean; heldCount: number; run: () => Promise<boolean> };
  // The group rows, and what is shown beside the dialog (the preview).
  children: ReactNode;
  aside?: ReactNode;
};

export function GenerationDialog({ open, onClose, texts, emptyIcon, groupCount, invoices, skipped, generation, children, aside }: GenerationDialogProps) {
  const readiness = useBillingReadiness();
  const ready = readiness.isReady;
  const close = () => {
    if (!generation.running) onClose();
  };
  const generate = async () => {
    if (invoices === 0 || !ready) return;
    if (await generation.run()) onClose();
  };

  return (
    <>
      <Modal
        open={open}
        onClose={close}
        size="md"
        title={texts.title}
        description={texts.description}
        footer={
          <div className="flex w-full items-center gap-3">
            <span className="flex-1 text-xs text-muted-foreground">{texts.summary}</span>
            <button type="button" className={buttonSecondary} disabled={generation.running} onClick={close}>
              {texts.cancel}
            </button>
            <button type="button" className={buttonPrimary} disabled={invoices === 0 || generation.running || !ready} onClick={() => void generate()}>
              {generation.running ? <Loader2 aria-hidden="true" className="h-4 w-4 animate-spin" /> : <FileText aria-hidden="true" className="h-4 w-4" />}
              {generation.running ? texts.generating : texts.generate}
            </button>
          </div>
        }
      >
        <div className="flex flex-col gap-3">
          {!readiness.isLoading && !ready ? <BillingReadinessBanner readiness={readiness} /> : null}
          {groupCount === 0 ? (
            <EmptyState icon={emptyIcon} title={texts.emptyTitle} description={texts.emptyHint} />
          ) : (
            <>
              {skipped > 0 ? (
                <p className="flex items-center gap-2 text-xs text-amber-700 dark:text-amber-300">
                  <AlertTriangle aria-hidden="true" className="h-3.5 w-3.5" />
                  {texts.zeroAmountHint}
                </p>
              ) : null}
              {generation.heldCount > 0 ? (
                <p role="status" className="rounded-md border border-amber-500/40 bg-amber-500/10 px-3 py-2 text-xs">
                  {texts.heldHint}
                </p>
              ) : null}
              <ul className="flex max-h-[45vh] flex-col gap-2 overflow-auto">{children}</ul>
              <p className="text-xs text-muted-foreground">{texts.taxNote}</p>
            </>
          )}
        </div>
      </Modal>
      {aside}
    </>
  );
}
