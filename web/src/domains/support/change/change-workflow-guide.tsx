// The change management workflow guide: the three change types with the
// approval each needs, the happy path of statuses, and every status with
// what may follow it. Fixed reference texts; the moves the detail offers
// are the vocabulary's transitions.
import { ArrowRight, CalendarCheck, CheckCircle2, ClipboardCheck, Cog, FileText, GitBranch, Info, ThumbsUp, type LucideIcon } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { COLOR_PALETTE_BY_ID, type PaletteColorId } from "../../../lib/palette";
import { CloseFooter } from "../../../ui/dialogs/close-footer";
import { Modal } from "../../../ui/dialogs/modal";
import { HoverNote, InfoTip } from "../hover-note";
import { LIST_CHANGE_TYPE_BADGES, tintStyle } from "../list-vocabulary";

const c = (id: PaletteColorId) => COLOR_PALETTE_BY_ID[id].hex;

export const CHANGE_TYPE_GUIDE = [
  { type: "standard", descKey: "changeTypeStandardDesc", noteKey: "changeTypeStandardTooltip", approvalKey: "approvalPreApproved" },
  { type: "normal", descKey: "changeTypeNormalDesc", noteKey: "changeTypeNormalTooltip", approvalKey: "approvalCab" },
  { type: "emergency", descKey: "changeTypeEmergencyDesc", noteKey: "changeTypeEmergencyTooltip", approvalKey: "approvalFastTrack" },
] as const;

export const CHANGE_HAPPY_PATH: readonly { labelKey: string; color: PaletteColorId; icon: LucideIcon; noteKey: string }[] = [
  { labelKey: "crStatusDraft", color: "slate", icon: FileText, noteKey: "workflowDraftTooltip" },
  { labelKey: "crStatusPendingApproval", color: "plum", icon: ClipboardCheck, noteKey: "workflowPendingApprovalTooltip" },
  { labelKey: "crStatusApproved", color: "dusty", icon: ThumbsUp, noteKey: "workflowApprovedTooltip" },
  { labelKey: "crStatusScheduled", color: "teal", icon: CalendarCheck, noteKey: "workflowScheduledTooltip" },
  { labelKey: "crStatusInProgress", color: "amber", icon: Cog, noteKey: "workflowInProgressTooltip" },
  { labelKey: "crStatusCompleted", color: "sage", icon: CheckCircle2, noteKey: "workflowCompletedTooltip" },
];

export const CHANGE_STATUS_GUIDE: readonly { status: string; labelKey: string; color: PaletteColorId; descKey: string; nextKey: string; noteKey: string }[] = [
  { status: "draft", labelKey: "crStatusDraft", color: "slate", descKey: "crStatusDescDraft", nextKey: "transitionApproval", noteKey: "crStatusTooltipDraft" },
  { status: "pending_approval", labelKey: "crStatusPendingApproval", color: "plum", descKey: "crStatusDescPendingApproval", nextKey: "transitionApprovedRejected", noteKey: "crStatusTooltipPendingApproval" },
  { status: "approved", labelKey: "crStatusApproved", color: "dusty", descKey: "crStatusDescApproved", nextKey: "transitionScheduledCancelled", noteKey: "crStatusTooltipApproved" },
  { status: "rejected", labelKey: "crStatusRejected", color: "terracotta", descKey: "crStatusDescRejected", nextKey: "transitionDraftResubmit", noteKey: "crStatusTooltipRejected" },
  { status: "scheduled", labelKey: "crStatusScheduled", color: "teal", descKey: "crStatusDescScheduled", nextKey: "transitionInProgressCancelled", noteKey: "crStatusTooltipScheduled" },
  { status: "in_progress", labelKey: "crStatusInProgress", color: "amber", descKey: "crStatusDescInProgress", nextKey: "transitionCompletedFailed", noteKey: "crStatusTooltipInProgress" },
  { status: "completed", labelKey: "crStatusCompleted", color: "sage", descKey: "crStatusDescCompleted", nextKey: "transitionFinal", noteKey: "crStatusTooltipCompleted" },
  { status: "failed", labelKey: "crStatusFailed", color: "terracotta", descKey: "crStatusDescFailed", nextKey: "transitionInProgressCancelled", noteKey: "crStatusTooltipFailed" },
  { status: "cancelled", labelKey: "crStatusCancelled", color: "slate", descKey: "crStatusDescCancelled", nextKey: "transitionFinal", noteKey: "crStatusTooltipCancelled" },
];

function Heading({ icon: Icon, tone, title, tip }: { icon: LucideIcon; tone: string; title: string; tip: string }) {
  return (
    <h3 className="flex items-center gap-2 text-sm font-semibold">
      <Icon aria-hidden="true" className="h-4 w-4" style={{ color: tone }} />
      {title} <InfoTip text={tip} />
    </h3>
  );
}

function Table({ head, children }: { head: ReactNode; children: ReactNode }) {
  return (
    <div className="overflow-x-auto rounded-md border border-border">
      <table className="w-full min-w-[640px] border-collapse text-left text-sm">
        <thead className="bg-muted/40 text-xs text-muted-foreground">{head}</thead>
        <tbody>{children}</tbody>
      </table>
    </div>
  );
}

export function ChangeWorkflowGuide({ open, onClose }: { open: boolean; onClose: () => void }) {
  const { t } = useTranslation("support");
  if (!open) return null;
  const th = "px-3 py-2 font-semibold";
  const td = "border-t border-border px-3 py-2 align-top";
  return (
    <Modal
      open
      onClose={onClose}
      size="xl"
      className="max-w-[768px]"
      header={
        <span className="flex flex-col">
          <span className="flex items-center gap-2 text-base font-semibold">
            <GitBranch aria-hidden="true" className="h-4 w-4 text-plum" />
            {t("changeManagementWorkflowGuide")}
          </span>
          <span className="text-xs text-muted-foreground">{t("changeManagementWorkflowGuideSubtitle")}</span>
        </span>
      }
      title={t("changeManagementWorkflowGuide")}
      footer={<CloseFooter label={t("closeBtn")} onClose={onClose} />}
    >
      <div className="flex flex-col gap-6" data-change-guide="">
        <section className="flex flex-col gap-2">
          <Heading icon={GitBranch} tone={c("plum")} title={t("changeTypesTitle")} tip={t("changeTypesTooltip")} />
          <Table
            head={
              <tr>
                <th className={th}>{t("columnTypeHeader")}</th>
                <th className={th}>{t("columnDescriptionHeader")}</th>
                <th className={th}>
                  {t("columnApprovalHeader")} <InfoTip text={t("approvalProcessTooltip")} />
                </th>
              </tr>
            }
          >
            {CHANGE_TYPE_GUIDE.map((row) => {
              const badge = LIST_CHANGE_TYPE_BADGES[row.type]!;
              return (
                <tr key={row.type}>
                  <td className={td}>
                    <span className="inline-flex rounded-sm border px-1.5 py-0.5 text-xs font-semibold" style={tintStyle(badge.color)}>{t(badge.labelKey)}</span>
                  </td>
                  <td className={td}>
                    {t(row.descKey)} <InfoTip text={t(row.noteKey)} />
                  </td>
                  <td className={td}>{t(row.approvalKey)}</td>
                </tr>
              );
            })}
          </Table>
        </section>
        <section className="flex flex-col gap-3">
          <Heading icon={GitBranch} tone={c("plum")} title={t("statusWorkflowTitle")} tip={t("happyPathTooltip")} />
          <ol className="flex flex-wrap items-start justify-center gap-2">
            {CHANGE_HAPPY_PATH.map((step, i) => (
              <li key={step.labelKey} className="flex items-start gap-2">
                <HoverNote text={t(step.noteKey)}>
                  <span className="flex w-[70px] flex-col items-center gap-1 text-center text-xs">
                    <span className="flex h-11 w-11 items-center justify-center rounded-md text-white" style={{ backgroundColor: c(step.color) }}>
                      <step.icon aria-hidden="true" className="h-5 w-5" />
                    </span>
                    {t(step.labelKey)}
                  </span>
                </HoverNote>
                {i < CHANGE_HAPPY_PATH.length - 1 ? <ArrowRight aria-hidden="true" className="mt-3.5 h-4 w-4 text-muted-foreground/50" /> : null}
              </li>
            ))}
          </ol>
        </section>
        <section className="flex flex-col gap-2">
          <Heading icon={Info} tone="currentColor" title={t("statusReferenceTitle")} tip={t("statusReferenceTooltip")} />
          <Table
            head={
              <tr>
                <th className={th}>{t("columnStatusHeader")}</th>
                <th className={th}>{t("columnDescriptionHeader")}</th>
                <th className={th}>
                  {t("columnTransitionToHeader")} <InfoTip text={t("canTransitionToTooltip")} />
                </th>
              </tr>
            }
          >
            {CHANGE_STATUS_GUIDE.map((row) => (
              <tr key={row.status} data-guide-status={row.status}>
                <td className={td}>
                  <span className="inline-flex items-center gap-1">
                    <span className="rounded border px-2 py-0.5 text-xs font-semibold whitespace-nowrap" style={tintStyle(c(row.color))}>{t(row.labelKey)}</span>
                    <InfoTip text={t(row.noteKey)} />
                  </span>
                </td>
                <td className={td}>{t(row.descKey)}</td>
                <td className={td}>{t(row.nextKey)}</td>
              </tr>
            ))}
          </Table>
        </section>
      </div>
    </Modal>
  );
}
