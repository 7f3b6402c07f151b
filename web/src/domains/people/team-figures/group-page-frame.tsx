// The frame the team and department pages share: the page of a viewer who
// belongs to no such group, and the header with its facts, the period's date
// and length and the export entry.
import { Download, type LucideIcon } from "lucide-react";
import type { ReactNode } from "react";

import { EmptyState } from "../../../ui/blocks/empty-state";
import type { ActionItem } from "../../../ui/frame/action-item";
import { PageHeader } from "../../../ui/frame/page-header";
import { TeamDateNavigator } from "./team-date-navigator";
import type { TeamPeriod } from "./team-period";
import { TeamPeriodSelector } from "./team-period-selector";

export function NoGroupPage({ title, icon, emptyTitle, emptyDescription }: { title: string; icon: LucideIcon; emptyTitle: string; emptyDescription: string }) {
  return (
    <div className="flex min-h-full flex-col px-6 pb-6 xl:px-8">
      <PageHeader title={title} />
      <EmptyState icon={icon} title={emptyTitle} description={emptyDescription} />
    </div>
  );
}

export type GroupFact = { icon: LucideIcon; text: ReactNode };

export type GroupPageHeaderProps = {
  title: string;
  facts: readonly GroupFact[];
  period: TeamPeriod;
  date: Date;
  onDateChange: (date: Date) => void;
  onPeriodChange: (period: TeamPeriod) => void;
  namespace: "team" | "department";
  // The prefix of the tour's anchors on the date and period controls.
  tour: string;
  exportLabel: string;
  onExport: () => void;
  // Further entries of the header's overflow menu, after the export.
  moreItems?: readonly ActionItem[];
  "data-tour"?: string;
};

export function GroupPageHeader(props: GroupPageHeaderProps) {
  const { period, date, tour } = props;
  const subtitle = (
    <span className="inline-flex flex-wrap items-center gap-2">
      {props.facts.map(({ icon: Icon, text }, i) => (
        <GroupFactItem key={i} first={i === 0}>
          <Icon aria-hidden="true" className="h-3.5 w-3.5" />
          {text}
        </GroupFactItem>
      ))}
    </span>
  );
  return (
    <PageHeader
      data-tour={props["data-tour"]}
      title={props.title}
      subtitle={subtitle}
      actions={
        <div className="flex flex-wrap items-center gap-2">
          <TeamDateNavigator period={period} date={date} onDateChange={props.onDateChange} data-tour={`${tour}-date-nav`} />
          <TeamPeriodSelector period={period} onPeriodChange={props.onPeriodChange} namespace={props.namespace} data-tour={`${tour}-period`} />
        </div>
      }
      overflowItems={[{ key: "export", label: props.exportLabel, icon: Download, onClick: props.onExport }, ...(props.moreItems ?? [])]}
    />
  );
}

function GroupFactItem({ first, children }: { first: boolean; children: ReactNode }) {
  return (
    <>
      {first ? null : <span aria-hidden="true">|</span>}
      <span className="inline-flex items-center gap-1">{children}</span>
    </>
  );
}
