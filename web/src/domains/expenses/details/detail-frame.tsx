// The frame of the three expense detail modals: the billing modal shell
// (accent bar, chip, badge, title, close) around a scrolling main column
// and a 260 px side column that ends with the Edit and Delete actions.
import { format, isValid, parseISO } from "date-fns";
import { Pencil, Trash2, type LucideIcon } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { translateSystemLabel } from "../../../api/records/system-labels";
import { dateLocale } from "../../../lib/date-locale";
import { buttonDanger, buttonSecondary } from "../../../ui/design/recipes";
import { BillingModalShell } from "../../billing/billing-modal-shell";
import { AccentBadge, SectionLabel } from "../../billing/modal-parts";
import type { Accent } from "../../billing/vocabulary";
import { openableDocumentUrl } from "../../billing/document-link";
import { openExternal } from "../../../native/open-external";

export type DetailFrameProps = {
  open: boolean;
  onClose: () => void;
  accent: Accent;
  icon: LucideIcon;
  chip?: string | undefined;
  badge: ReactNode;
  title: ReactNode;
  main: ReactNode;
  side: ReactNode;
  onEdit?: (() => void) | undefined;
  onDelete?: (() => void) | undefined;
};

export function DetailFrame({ open, onClose, accent, icon, chip, badge, title, main, side, onEdit, onDelete }: DetailFrameProps) {
  const { t } = useTranslation(["expenses", "billing"]);
  if (!open) return null;
  return (
    <BillingModalShell onClose={onClose} accent={accent} icon={icon} number={chip ?? ""} numberMaxWidth={240} badge={badge} title={title} className="max-h-[88vh] max-w-[896px]">
      <div className="flex min-h-0 flex-1 flex-col sm:flex-row">
        <div className="min-h-0 flex-1 space-y-5 overflow-y-auto px-5 py-4">{main}</div>
        <aside className="min-h-0 w-full shrink-0 space-y-4 overflow-y-auto border-t border-border px-4 py-4 sm:w-[260px] sm:border-t-0 sm:border-l">
          {side}
          {onEdit || onDelete ? (
            <Block title={t("billing:sectionActions")}>
              <div className="flex flex-col gap-2">
                {onEdit ? (
                  <button type="button" className={buttonSecondary} onClick={onEdit}>
                    <Pencil aria-hidden="true" className="h-4 w-4" />
                    {t("billing:actionEdit")}
                  </button>
                ) : null}
                {onDelete ? (
                  <button type="button" className={buttonDanger} onClick={onDelete}>
                    <Trash2 aria-hidden="true" className="h-4 w-4" />
                    {t("billing:actionDelete")}
                  </button>
                ) : null}
              </div>
            </Block>
          ) : null}
        </aside>
      </div>
    </BillingModalShell>
  );
}

export function Block({ title, children }: { title: ReactNode; children: ReactNode }) {
  return (
    <section>
      <SectionLabel>{title}</SectionLabel>
      {children}
    </section>
  );
}

// "MMM d, yyyy" in the interface language; "—" when missing or unreadable.
// A date without a time is that calendar day.
export function detailDate(value: unknown): string {
  if (typeof value !== "string" || value === "") return "—";
  const date = parseISO(value);
  return isValid(date) ? format(date, "MMM d, yyyy", { locale: dateLocale() }) : "—";
}

export function SystemAccentBadge({ value, accent }: { value: string; accent: Accent }) {
  useTranslation("systemLabels");
  return <AccentBadge accent={accent}>{translateSystemLabel(value, "status") || value}</AccentBadge>;
}

export const systemLabel = (value: unknown) => (typeof value === "string" && value ? translateSystemLabel(value, "status") || value : "—");

// A stored document's address: a link only for http and https, opened in
// the system browser; anything else is shown as plain text, never followed.
export function DocumentLink({ url, label }: { url: unknown; label: string }) {
  const safe = openableDocumentUrl(url);
  if (!safe) return <p className="text-sm break-all text-muted-foreground">{typeof url === "string" ? url : ""}</p>;
  return (
    <a
      href={safe}
      target="_blank"
      rel="noopener noreferrer"
      className="text-sm font-medium text-primary underline"
      onClick={(e) => {
        e.preventDefault();
        openExternal(safe);
      }}
    >
      {label}
    </a>
  );
}

export function ClientProjectsBlock({ title, clientName, projectNames }: { title: string; clientName: string; projectNames: readonly string[] }) {
  const { t } = useTranslation("expenses");
  if (!clientName && projectNames.length === 0) return null;
  return (
    <Block title={title}>
      <div className="space-y-2">
        {clientName ? <Tile label={t("clientLabel")} value={clientName} /> : null}
        {projectNames.length > 0 ? (
          <>
            <p className="text-[11px] font-semibold text-muted-foreground uppercase">
              {projectNames.length === 1 ? t("projectLabel") : t("projectsCountLabel", { count: projectNames.length })}
            </p>
            {projectNames.map((name, i) => (
              <Tile key={`${name}-${i}`} label="" value={name} />
            ))}
          </>
        ) : null}
      </div>
    </Block>
  );
}

export function Tile({ label, value, className }: { label: ReactNode; value: ReactNode; className?: string }) {
  return (
    <div className={`rounded-md border border-border bg-card px-3 py-2 ${className ?? ""}`}>
      {label ? <div className="text-[11px] font-semibold tracking-wide text-muted-foreground uppercase">{label}</div> : null}
      <div className="text-sm break-words text-foreground">{value}</div>
    </div>
  );
}

export function Bar({ percent, color }: { percent: number; color: string }) {
  return (
    <div className="h-[22px] w-full overflow-hidden rounded-md bg-muted">
      <div className="h-full rounded-md transition-[width] duration-500" style={{ width: `${percent}%`, backgroundColor: color }} />
    </div>
  );
}
