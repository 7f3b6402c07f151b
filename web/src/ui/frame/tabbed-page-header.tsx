// The top of a page whose body is a row of tabs: the page header, and under
// it the tab strip flush with the header's edges. The tabs' labels and counts
// come as a list of ids, so a page names each tab once.
import type { ReactNode } from "react";

import type { ActionItem } from "./action-item";
import { PageHeader } from "./page-header";
import { Tabs } from "./tabs";

export type TabbedPageHeaderProps<Id extends string> = {
  title: ReactNode;
  subtitle?: ReactNode;
  actions?: ReactNode;
  overflowItems?: readonly ActionItem[];
  tabIds: readonly Id[];
  tabLabel: (id: Id) => ReactNode;
  // A tab without a count (undefined) shows no pill.
  tabCount?: (id: Id) => number | undefined;
  activeTab: Id;
  onTabChange: (id: Id) => void;
  tabsTour: string;
};

export function TabbedPageHeader<Id extends string>({
  title,
  subtitle,
  actions,
  overflowItems,
  tabIds,
  tabLabel,
  tabCount,
  activeTab,
  onTabChange,
  tabsTour,
}: TabbedPageHeaderProps<Id>) {
  const tabs = tabIds.map((id) => {
    const count = tabCount?.(id);
    return { id, label: tabLabel(id), ...(count !== undefined ? { count } : {}) };
  });
  return (
    <>
      <PageHeader title={title} subtitle={subtitle} actions={actions} overflowItems={overflowItems} />
      <Tabs pageTop data-tour={tabsTour} tabs={tabs} activeTab={activeTab} onTabChange={(id) => onTabChange(id as Id)} />
    </>
  );
}
