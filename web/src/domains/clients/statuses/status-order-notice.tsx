// Above the statuses table: why their order matters, the three zones, and
// what moving a client into the archived zone does.
import { ArrowUpDown, Info } from "lucide-react";
import { useTranslation } from "react-i18next";

export function StatusOrderNotice() {
  const { t } = useTranslation("clients");
  const k = (key: string) => t(`clientStatuses.${key}`);
  return (
    <div className="flex gap-3 rounded-md border border-border bg-muted/40 p-3 text-sm">
      <ArrowUpDown className="mt-0.5 h-4 w-4 shrink-0 text-primary" aria-hidden="true" />
      <div className="flex flex-col gap-1.5">
        <p className="font-semibold text-foreground">{k("orderNoticeTitle")}</p>
        <p className="text-muted-foreground">{k("orderNoticeHint")}</p>
        <p className="text-muted-foreground">{k("orderZoneIntro")}</p>
        <ul className="list-disc pl-5 text-muted-foreground">
          <li>{k("orderZoneBeforeActive")}</li>
          <li>{k("orderZoneBetween")}</li>
          <li>{k("orderZoneAfterArchived")}</li>
        </ul>
        <p className="flex gap-2 text-foreground">
          <Info className="mt-0.5 h-4 w-4 shrink-0 text-amber-500" aria-hidden="true" />
          <span>{k("archivedCascadeNotice")}</span>
        </p>
      </div>
    </div>
  );
}
