// The Activity tab of a change: its history as a timeline, oldest first.
import { Activity, ArrowUpRight, Calendar, CheckCircle2, FileText, MessageSquare, Play, Shield, UserPlus, XCircle, type LucideIcon } from "lucide-react";
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import { COLOR_PALETTE_BY_ID, type PaletteColorId } from "../../../lib/palette";
import { AiEmployeeChip } from "../../../ui/status/ai-chips";
import { formatChangeDateTime } from "./change-format";
import { changeActivity } from "./change-timeline";

const LOOK: Readonly<Record<string, [PaletteColorId, LucideIcon]>> = {
  created: ["dusty", FileText],
  approved: ["sage", CheckCircle2],
  completed: ["sage", CheckCircle2],
  rejected: ["terracotta", XCircle],
  failed: ["terracotta", XCircle],
  cancelled: ["terracotta", XCircle],
  submitted: ["amber", Shield],
  scheduled: ["amber", Calendar],
  started: ["dusty", Play],
  comment_added: ["plum", MessageSquare],
  assigned: ["dusty", UserPlus],
  type_changed: ["amber", ArrowUpRight],
  risk_changed: ["amber", ArrowUpRight],
};

type Subject = { title: string; created_at: string; updated_at: string; activity_log?: unknown };

export function ChangeActivityTab({ cr }: { cr: Subject }) {
  const { t } = useTranslation("support");
  const rows = useMemo(() => changeActivity(cr, t), [cr, t]);
  return (
    <ol className="flex flex-col" data-change-activity="">
      {rows.map((row, i) => {
        const [colorId, Icon] = LOOK[row.action] ?? (["amber", Activity] as const);
        const color = COLOR_PALETTE_BY_ID[colorId].hex;
        return (
          <li key={row.id} className="flex gap-3" data-action={row.action}>
            <div className="flex flex-col items-center">
              <span className="flex h-7 w-7 shrink-0 items-center justify-center rounded-full" style={{ backgroundColor: `${color}26`, color }}>
                <Icon aria-hidden="true" className="h-3.5 w-3.5" />
              </span>
              {i < rows.length - 1 ? <span aria-hidden="true" className="w-px flex-1 bg-border" /> : null}
            </div>
            <div className="min-w-0 pb-4">
              <p className="text-sm">
                <span className="font-medium">{row.actor}</span>
                {row.ai ? <AiEmployeeChip className="ml-1" /> : null} <span className="text-muted-foreground">{row.description}</span>
              </p>
              <p className="text-[11px] text-muted-foreground">{formatChangeDateTime(row.time)}</p>
            </div>
          </li>
        );
      })}
    </ol>
  );
}
