// The parts every settings list of records (leave types, holidays, pay
// rates, payroll components) draws the same way: the Add button of its
// header, and its body while the records load, when they fail to, and when
// there are none.
import { Plus } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { buttonPrimary } from "../../../ui/design/recipes";
import { SettingsError, SettingsSkeleton } from "../../../ui/settings-blocks/settings-controls";

export function AddRecordButton({ tour, onClick }: { tour: string; onClick: () => void }) {
  const { t } = useTranslation("common");
  return (
    <button type="button" data-tour={tour} className={`${buttonPrimary} h-7 px-2.5 text-xs`} onClick={onClick}>
      <Plus aria-hidden="true" className="h-3.5 w-3.5" />
      {t("addBtn", "Add")}
    </button>
  );
}

export type RecordListBodyProps = {
  query: { isPending: boolean; isError: boolean; refetch: () => unknown };
  skeletonRows: number;
  loadFailed: string;
  isEmpty: boolean;
  empty: string;
  emptyHint?: string;
  children: ReactNode;
};

export function RecordListBody({ query, skeletonRows, loadFailed, isEmpty, empty, emptyHint, children }: RecordListBodyProps) {
  if (query.isPending) {
    return (
      <div className="p-4">
        <SettingsSkeleton rows={skeletonRows} />
      </div>
    );
  }
  if (query.isError) return <SettingsError message={loadFailed} onRetry={() => void query.refetch()} />;
  if (!isEmpty) return <>{children}</>;
  if (!emptyHint) return <p className="p-6 text-center text-sm text-muted-foreground">{empty}</p>;
  return (
    <div className="p-6 text-center">
      <p className="text-sm text-muted-foreground">{empty}</p>
      <p className="mt-1 text-xs text-muted-foreground">{emptyHint}</p>
    </div>
  );
}
