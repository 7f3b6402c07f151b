// The overview's right-hand cards: the client at a glance (industry,
// website, since when, tier, projects and contacts) and its recent activity.
import { format } from "date-fns";
import { Activity, Award, Building2, CalendarDays, FileText, FolderOpen, Globe, Info, Users, type LucideIcon } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { dateLocale } from "../../../lib/date-locale";
import { formatDate } from "../../projects/formatters";
import { StatusBadge } from "../../projects/status-badge";
import { FIELD_INPUT_CLASS, FIELD_LABEL_CLASS, SectionCard } from "../../../ui/sections/section-widgets";
import { Select } from "../../../ui/selects/select";
import { CLIENT_INDUSTRIES } from "../client-form/client-form-options";
import { websiteText } from "../summary/client-website";
import type { ChipDisplay } from "./client-options";
import type { ClientView } from "./client-view";
import { EditableCard } from "./overview-cards";
import { withStored, type ActivityEvent, type ActivityKind } from "./overview-rules";
import type { OverviewEditors } from "./use-overview-editors";

type GlanceProps = {
  client: ClientView;
  editors: OverviewEditors;
  readOnly: boolean;
  tierDisplay: ChipDisplay;
  production: number;
  projects: number;
  contacts: number;
};

export function GlanceCard({ client, editors, readOnly, tierDisplay, production, projects, contacts }: GlanceProps) {
  const { t } = useTranslation("clients");
  const item = (Icon: LucideIcon, caption: string, value: ReactNode) => (
    <div className="flex min-w-0 items-start gap-2">
      <Icon aria-hidden="true" className="mt-0.5 h-3.5 w-3.5 shrink-0 text-muted-foreground" />
      <div className="min-w-0">
        <p className="text-[11px] font-semibold tracking-wide text-muted-foreground uppercase">{caption}</p>
        <div className="truncate text-sm text-foreground">{value}</div>
      </div>
    </div>
  );
  const draft = editors.drafts.glance;
  return (
    <EditableCard
      editor="glance"
      title={t("atAGlanceTitle")}
      icon={<Info />}
      editors={editors}
      readOnly={readOnly}
      view={
        <div className="@container">
          <div className="grid grid-cols-1 gap-3 @min-[440px]:grid-cols-2 @min-[680px]:grid-cols-3">
            {item(Building2, t("industryLabel"), client.industry || "—")}
            {item(Globe, t("websiteLabel"), client.website.trim() ? <span className="text-primary">{websiteText(client.website)}</span> : "—")}
            {item(CalendarDays, t("customerSinceLabel"), formatDate(client.created_at, "MMM yyyy") || "—")}
            {item(Award, t("slaTierLabel"), <StatusBadge status={tierDisplay.name} color={tierDisplay.color} size="sm" />)}
            {item(FolderOpen, t("activeProjectsLabel"), `${production} / ${projects}`)}
            {item(Users, t("contactsLabel"), String(contacts))}
          </div>
        </div>
      }
      edit={() => (
        <div className="flex flex-col gap-3">
          <label className="flex flex-col">
            <span className={FIELD_LABEL_CLASS}>{t("industryLabel")}</span>
            <Select
              aria-label={t("industryLabel")}
              placeholder={t("industryLabel")}
              value={draft?.industry ?? ""}
              onChange={(industry) => draft && editors.change("glance", { ...draft, industry })}
              options={withStored(CLIENT_INDUSTRIES, draft?.industry ?? "").map((name) => ({ value: name, label: name }))}
            />
          </label>
          <label className="flex flex-col">
            <span className={FIELD_LABEL_CLASS}>{t("websiteLabel")}</span>
            <input
              aria-label={t("websiteLabel")}
              placeholder="https://example.com"
              className={FIELD_INPUT_CLASS}
              value={draft?.website ?? ""}
              onChange={(e) => draft && editors.change("glance", { ...draft, website: e.target.value })}
            />
          </label>
        </div>
      )}
    />
  );
}

const ACTIVITY_ICONS: Readonly<Record<ActivityKind, LucideIcon>> = {
  invoicePaid: FileText,
  invoiceIssued: FileText,
  projectCreated: FolderOpen,
  contactAdded: Users,
  clientCreated: Building2,
};

export function RecentActivityCard({ events }: { events: readonly ActivityEvent[] }) {
  const { t } = useTranslation("clients");
  const textOf = (e: ActivityEvent) => {
    switch (e.kind) {
      case "invoicePaid":
        return t("activityInvoicePaid", { id: e.subject });
      case "invoiceIssued":
        return t("activityInvoiceIssued", { id: e.subject });
      case "projectCreated":
        return t("activityProjectCreated", { name: e.subject });
      case "contactAdded":
        return t("activityContactAdded", { name: e.subject });
      case "clientCreated":
        return t("activityClientCreated", { name: e.subject });
    }
  };
  return (
    <SectionCard title={t("recentActivityTitle")} icon={<Activity />}>
      {events.length === 0 ? (
        <p className="text-sm text-muted-foreground italic">{t("noActivityYet")}</p>
      ) : (
        <ul className="flex flex-col gap-3">
          {events.map((e, i) => {
            const Icon = ACTIVITY_ICONS[e.kind];
            return (
              <li key={i} className="flex items-start gap-2 text-sm">
                <Icon aria-hidden="true" className="mt-0.5 h-3.5 w-3.5 shrink-0 text-muted-foreground" />
                <div className="min-w-0">
                  <p className="text-foreground">
                    <span className="font-medium">{e.actor}</span> {textOf(e)}
                  </p>
                  <p className="text-xs text-muted-foreground">{format(e.at, "MMM d, yyyy · HH:mm", { locale: dateLocale() })}</p>
                </div>
              </li>
            );
          })}
        </ul>
      )}
    </SectionCard>
  );
}
