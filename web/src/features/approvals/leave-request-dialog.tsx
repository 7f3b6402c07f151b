// `LeaveRequestDetailDialog`: one time-off request, read-only.
import { useTranslation } from "react-i18next";

import type { TimeOffRequest } from "../../api/records/time";
import { statusText } from "../../domains/approvals/accent-chip";
import { Modal } from "../../ui/dialogs/modal";
import { leaveDateRange, relativeTime } from "../../domains/approvals/english-time";
import { useRequestTexts } from "./request-rows";

type LeaveRecord = TimeOffRequest & { createdAt?: string; created_at?: string; reason?: string; comments?: string };

export type LeaveRequestDetailDialogProps = {
  record: LeaveRecord | null;
  employeeName: string;
  now: number;
  onClose: () => void;
};

export function LeaveRequestDetailDialog({ record, employeeName, now, onClose }: LeaveRequestDetailDialogProps) {
  const { t } = useTranslation("approvals");
  const { leaveAction } = useRequestTexts();
  if (!record) return null;
  const days = record.requested_dates ?? [];
  const rows: [string, string][] = [
    [t("detailEmployee"), employeeName],
    [t("detailLeaveType"), leaveAction(record) || "—"],
    [t("detailDays"), String(days.length)],
    [t("detailDates"), leaveDateRange(days) || "—"],
    [t("colRequested"), relativeTime(record.createdAt ?? record.created_at, now)],
    [t("colStatus"), statusText(t, record.status || "pending")],
  ];
  return (
    <Modal open onClose={onClose} title={t("leaveDetailsTitle")} size="md">
      <dl className="grid grid-cols-[auto_1fr] gap-x-6 gap-y-2 text-sm">
        {rows.map(([label, value]) => (
          <div key={label} className="contents">
            <dt className="text-muted-foreground">{label}</dt>
            <dd className="text-foreground">{value}</dd>
          </div>
        ))}
      </dl>
      {days.length > 1 ? (
        <section className="mt-4">
          <h3 className="mb-2 text-xs font-semibold text-muted-foreground uppercase">{t("detailAllDates")}</h3>
          <div className="flex flex-wrap gap-1.5">
            {[...days].sort().map((day) => (
              <span key={day} className="rounded-md border border-border bg-muted px-2 py-0.5 font-mono text-xs">{day}</span>
            ))}
          </div>
        </section>
      ) : null}
      {record.reason ? <TextSection title={t("detailReason")} text={record.reason} /> : null}
      {record.comments ? <TextSection title={t("detailComments")} text={record.comments} /> : null}
    </Modal>
  );
}

function TextSection({ title, text }: { title: string; text: string }) {
  return (
    <section className="mt-4">
      <h3 className="mb-1 text-xs font-semibold text-muted-foreground uppercase">{title}</h3>
      <p className="text-sm whitespace-pre-wrap text-foreground">{text}</p>
    </section>
  );
}
