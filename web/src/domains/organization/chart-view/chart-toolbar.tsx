// The chart's toolbar: the person search with its results, "Focus Me", the
// zoom tools, adding a department and the legend of the arrows.
import { Crosshair, Maximize, Plus, Search, User, X, ZoomIn, ZoomOut } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { buttonPrimary, buttonSecondary, field, iconButton } from "../../../ui/design/recipes";
import { SEARCH_RESULT_LIMIT } from "./chart-structure";
import { EDGE_DASHES } from "./edge-styles";

export type SearchRow = { id: string; name: string; place: string };

export type ChartToolbarProps = {
  search: string;
  onSearch: (text: string) => void;
  results: readonly SearchRow[];
  onFocus: (employeeId: string) => void;
  onFocusMe: (() => void) | null;
  onZoomIn: () => void;
  onZoomOut: () => void;
  onFit: () => void;
  onAddDepartment: (() => void) | null;
};

export type ChartToolButtonProps = { icon: ReactNode; label: string; onClick: () => void };

export function ChartToolButton({ icon, label, onClick }: ChartToolButtonProps) {
  return (
    <button type="button" className={iconButton} title={label} aria-label={label} onClick={onClick}>
      {icon}
    </button>
  );
}

function LegendLine({ dash, label }: { dash: string | undefined; label: string }) {
  return (
    <span className="inline-flex items-center gap-1.5">
      <svg aria-hidden="true" width="24" height="6">
        <line x1="0" y1="3" x2="24" y2="3" stroke="currentColor" strokeWidth="1.5" strokeDasharray={dash} />
      </svg>
      {label}
    </span>
  );
}

export function ChartToolbar(props: ChartToolbarProps) {
  const { t } = useTranslation("organization");
  const { search, results } = props;
  return (
    <div className="flex flex-wrap items-center gap-2">
      <div className="relative w-full min-w-[200px] max-w-[320px] sm:w-[320px]">
        <Search aria-hidden="true" className="pointer-events-none absolute top-1/2 left-2.5 h-4 w-4 -translate-y-1/2 text-muted-foreground" />
        <input
          type="text"
          role="combobox"
          aria-expanded={results.length > 0}
          aria-controls="org-chart-search-results"
          className={`${field} pr-8 pl-8`}
          value={search}
          placeholder={t("chart.searchEmployees")}
          aria-label={t("chart.searchEmployees")}
          onChange={(e) => props.onSearch(e.target.value)}
        />
        {search ? (
          <button type="button" className="absolute top-1/2 right-2 -translate-y-1/2 text-muted-foreground hover:text-foreground" aria-label={t("chart.clearSearch")} onClick={() => props.onSearch("")}>
            <X aria-hidden="true" className="h-4 w-4" />
          </button>
        ) : null}
        {results.length > 0 ? (
          <ul id="org-chart-search-results" role="listbox" className="absolute top-full left-0 z-30 mt-1 max-h-60 w-full overflow-y-auto rounded-md border border-border bg-card py-1 shadow-lg">
            {results.map((row) => (
              <li key={row.id} role="option" aria-selected={false}>
                <button type="button" className="flex w-full items-start gap-2 px-3 py-1.5 text-left text-sm hover:bg-muted" onClick={() => props.onFocus(row.id)}>
                  <Crosshair aria-hidden="true" className="mt-0.5 h-3.5 w-3.5 shrink-0 text-muted-foreground" />
                  <span className="min-w-0">
                    <span className="block truncate text-foreground">{row.name}</span>
                    {row.place ? <span className="block truncate text-xs text-muted-foreground">{row.place}</span> : null}
                  </span>
                </button>
              </li>
            ))}
            {results.length === SEARCH_RESULT_LIMIT ? <li className="px-3 py-1 text-xs text-muted-foreground">{t("chart.showingFirstResults")}</li> : null}
          </ul>
        ) : null}
      </div>
      {props.onFocusMe ? (
        <button type="button" className={buttonSecondary} title={t("chart.focusOnMe")} onClick={props.onFocusMe}>
          <User aria-hidden="true" className="h-4 w-4" />
          {t("chart.focusMe")}
        </button>
      ) : null}
      <ChartToolButton icon={<ZoomIn aria-hidden="true" className="h-4 w-4" />} label={t("chart.zoomIn")} onClick={props.onZoomIn} />
      <ChartToolButton icon={<ZoomOut aria-hidden="true" className="h-4 w-4" />} label={t("chart.zoomOut")} onClick={props.onZoomOut} />
      <ChartToolButton icon={<Maximize aria-hidden="true" className="h-4 w-4" />} label={t("chart.fit")} onClick={props.onFit} />
      {props.onAddDepartment ? (
        <button type="button" className={buttonPrimary} onClick={props.onAddDepartment}>
          <Plus aria-hidden="true" className="h-4 w-4" />
          {t("chart.addDepartment")}
        </button>
      ) : null}
      <div className="ml-auto flex flex-wrap items-center gap-3 text-xs text-muted-foreground">
        <LegendLine dash={EDGE_DASHES["same-team"]} label={t("chart.legendSameTeam")} />
        <LegendLine dash={EDGE_DASHES["cross-team"]} label={t("chart.legendCrossTeam")} />
        <LegendLine dash={EDGE_DASHES["cross-dept"]} label={t("chart.legendCrossDept")} />
      </div>
    </div>
  );
}

