// The column titles of the list view.
import { memo } from "react";
import { useTranslation } from "react-i18next";

import { cn } from "../../../lib/cn";
import { TableHeaderRow } from "../../../ui/blocks/table-header-row";
import { CLIENT_ROW_GRID } from "./client-columns";

// Memoised: the titles stay as they are while the rows below change.
export const ClientListHeader = memo(function ClientListHeader() {
  const { t } = useTranslation("clients");
  const k = (key: string) => t(`clientList.${key}`);
  return (
    <TableHeaderRow className={cn(CLIENT_ROW_GRID)}>
      <span aria-hidden="true" />
      <span>{k("columnClient")}</span>
      <span>{k("columnTier")}</span>
      <span className="text-right">{k("columnRevenue")}</span>
      <span className="text-center">{k("columnProj")}</span>
      <span className="text-center">{k("columnInc")}</span>
      <span className="text-center">{k("columnChg")}</span>
      <span>{k("columnManager")}</span>
      <span className="text-right">{k("columnUpdated")}</span>
    </TableHeaderRow>
  );
});
