// `ClientOverviewPanel`: the overview tab of a client's detail view. Two
// columns of cards about the client, each but the primary contact and the
// activity with its own small editor that saves only its card's fields.
import { Mail, Phone } from "lucide-react";
import { useMemo } from "react";
import { useTranslation } from "react-i18next";

import type { Project } from "../../../api/records/work";
import { formatDate } from "../../projects/formatters";
import { card } from "../../../ui/design/recipes";
import { isProposal } from "../../projects/proposal-pipeline";
import type { ChipDisplay } from "./client-options";
import { primaryContact, type ClientView, type ContactView } from "./client-view";
import { AddressCard, CommunicationCard, ManagerCard, NotesCard, TagsCard } from "./overview-cards";
import { GlanceCard, RecentActivityCard } from "./overview-glance";
import { initialsOf, managerDetailsOf, recentActivity } from "./overview-rules";
import { useOverviewEditors } from "./use-overview-editors";
import type { ClientDetailData } from "./use-client-detail-data";

export type ClientOverviewPanelProps = {
  client: ClientView;
  contacts: readonly ContactView[];
  projects: readonly Project[];
  invoices: readonly Record<string, unknown>[];
  accountManagerName: string;
  tierDisplay: ChipDisplay;
  readOnly?: boolean;
  // The people lists the account manager's card and picker read.
  people: Pick<ClientDetailData, "employees" | "departments" | "teams" | "roles">;
};

export function ClientOverviewPanel({ client, contacts, projects, invoices, accountManagerName, tierDisplay, readOnly = false, people }: ClientOverviewPanelProps) {
  const { t } = useTranslation("clients");
  const editors = useOverviewEditors(client, readOnly);
  const details = managerDetailsOf(client.account_manager_id, people.employees as readonly Record<string, unknown>[], people);
  const primary = primaryContact(contacts);
  const events = useMemo(
    () => recentActivity({ client, invoices, projects: projects as unknown as Record<string, unknown>[], contacts, accountManagerName }),
    [client, invoices, projects, contacts, accountManagerName],
  );
  const cardProps = { client, editors, readOnly };
  const production = projects.filter((p) => !isProposal(p)).length;

  return (
    <div className="grid gap-4 lg:grid-cols-[minmax(0,1fr)_320px]">
      <div className="flex min-w-0 flex-col gap-4">
        <div className="@container">
          <div className="grid gap-4 @min-[520px]:grid-cols-2">
            <ManagerCard {...cardProps} name={accountManagerName} details={details} people={people} />
            <CommunicationCard {...cardProps} />
          </div>
        </div>
        {primary ? (
          <div className="flex flex-col gap-2">
            <div className="flex items-center gap-3">
              <span className="text-[11px] font-semibold tracking-wide text-muted-foreground uppercase">{t("primaryContactLabel")}</span>
              <span aria-hidden="true" className="h-px flex-1 bg-border" />
              <span className="text-xs text-muted-foreground">{t("contactCountMeta", { current: 1, total: contacts.length })}</span>
            </div>
            <div className={`${card} flex items-center gap-3 px-4 py-3 text-sm`}>
              <span aria-hidden="true" className="flex h-9 w-9 shrink-0 items-center justify-center rounded-full bg-muted text-xs font-semibold text-foreground">
                {initialsOf(primary.name)}
              </span>
              <div className="min-w-0 flex-1">
                <p className="truncate font-medium text-foreground">{primary.name}</p>
                {primary.job_title ? <p className="truncate text-xs text-muted-foreground">{primary.job_title}</p> : null}
              </div>
              <div className="hidden min-w-0 flex-col items-end gap-0.5 text-xs text-muted-foreground md:flex">
                {primary.email ? (
                  <span className="flex items-center gap-1 truncate">
                    <Mail aria-hidden="true" className="h-3 w-3" />
                    {primary.email}
                  </span>
                ) : null}
                {primary.phone ? (
                  <span className="flex items-center gap-1 truncate">
                    <Phone aria-hidden="true" className="h-3 w-3" />
                    {primary.phone}
                  </span>
                ) : null}
              </div>
            </div>
          </div>
        ) : null}
        <AddressCard {...cardProps} />
        <NotesCard {...cardProps} editor="notes" />
        <TagsCard {...cardProps} />
        <p className="flex flex-wrap gap-x-4 text-xs text-muted-foreground">
          <span>{t("createdMeta", { date: formatDate(client.created_at, "MMM d, yyyy") })}</span>
          <span>{t("updatedMeta", { date: formatDate(client.updated_at, "MMM d, yyyy") })}</span>
        </p>
      </div>
      <div className="flex min-w-0 flex-col gap-4">
        <GlanceCard {...cardProps} tierDisplay={tierDisplay} production={production} projects={projects.length} contacts={contacts.length} />
        <NotesCard {...cardProps} editor="about" />
        <RecentActivityCard events={events} />
      </div>
    </div>
  );
}
