// The head of a client's detail view: its initial, name, status and tier
// chips (menus for those who may edit clients), legal name and industry,
// website, city and since when it is a client, and the archive or delete
// button.
import { Archive, CalendarDays, Globe, MapPin, Trash2 } from "lucide-react";
import { Fragment, type ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { translateSystemLabel } from "../../../api/records/system-labels";
import { openExternal } from "../../../native/open-external";
import { formatDate } from "../../projects/formatters";
import { StatusBadge } from "../../projects/status-badge";
import { ChipMenu, type ChipChoice } from "../../projects/detail/chip-menu";
import { iconButton } from "../../../ui/design/recipes";
import { clientWebsiteUrl, websiteText } from "../summary/client-website";
import { NO_TIER_COLOR, statusDisplayOf, tierDisplayOf } from "./client-options";
import type { ClientActions } from "./use-client-actions";
import type { ClientDetailData } from "./use-client-detail-data";

export type ClientDetailHeaderProps = {
  data: ClientDetailData;
  actions: ClientActions;
  editable: boolean;
  // A page names the client in its one heading; a dialog in its title.
  headingLevel: 1 | 2;
};

const NO_TIER = "__none__";

export function ClientDetailHeader({ data, actions, editable, headingLevel }: ClientDetailHeaderProps) {
  const { t } = useTranslation("clients");
  const { client } = data;
  const status = statusDisplayOf(client, data.statuses);
  const tier = tierDisplayOf(client.tier_id, data.tiers, t("tierNone"));
  const statusChoices: ChipChoice[] = data.statuses.map((s) => ({ key: s.id, label: translateSystemLabel(s.name, "status"), color: s.color }));
  const tierChoices: ChipChoice[] = [
    { key: NO_TIER, label: t("tierNone"), color: NO_TIER_COLOR },
    ...data.tiers.map((s) => ({ key: s.id, label: s.name, color: s.color })),
  ];
  const Heading = headingLevel === 1 ? "h1" : "h2";
  const subtitle = [client.legal_name, client.industry].filter(Boolean).join(" · ");
  const website = clientWebsiteUrl(client.website);
  const place = client.address.city ? [client.address.city, client.address.country].filter(Boolean).join(", ") : "";
  const meta: ReactNode[] = [];
  if (client.website.trim()) {
    meta.push(
      website ? (
        <button type="button" className="inline-flex items-center gap-1 text-primary hover:underline" onClick={() => openExternal(website)}>
          <Globe aria-hidden="true" className="h-3.5 w-3.5" />
          {websiteText(client.website)}
        </button>
      ) : (
        <span className="inline-flex items-center gap-1">
          <Globe aria-hidden="true" className="h-3.5 w-3.5" />
          {websiteText(client.website)}
        </span>
      ),
    );
  }
  if (place) meta.push(<span className="inline-flex items-center gap-1"><MapPin aria-hidden="true" className="h-3.5 w-3.5" />{place}</span>);
  if (client.created_at) {
    meta.push(
      <span className="inline-flex items-center gap-1">
        <CalendarDays aria-hidden="true" className="h-3.5 w-3.5" />
        {t("sinceLabel")} {formatDate(client.created_at, "MMM yyyy")}
      </span>,
    );
  }

  return (
    <div className="flex items-start gap-3">
      <span aria-hidden="true" className="flex h-12 w-12 shrink-0 items-center justify-center rounded-lg bg-primary/15 text-lg font-semibold text-primary">
        {(client.name.trim()[0] ?? "?").toUpperCase()}
      </span>
      <div className="min-w-0 flex-1">
        <div className="flex flex-wrap items-center gap-2">
          <Heading className="truncate text-lg font-semibold text-foreground">{client.name}</Heading>
          <ChipMenu
            chip={<StatusBadge status={status.name} color={status.color} size="sm" />}
            menuLabel={t("statusLabel")}
            caption={t("statusLabel")}
            menuClassName="min-w-[160px]"
            choices={statusChoices}
            editable={editable}
            busy={actions.busy}
            onChoose={actions.chooseStatus}
          />
          <ChipMenu
            chip={<StatusBadge status={tier.name} color={tier.color} size="sm" />}
            menuLabel={t("tierLabel")}
            caption={t("tierLabel")}
            menuClassName="min-w-[160px]"
            choices={tierChoices}
            editable={editable}
            busy={actions.busy}
            onChoose={(key) => actions.chooseTier(key === NO_TIER ? null : key)}
          />
        </div>
        {subtitle ? <p className="mt-0.5 truncate text-sm text-muted-foreground">{subtitle}</p> : null}
        {meta.length > 0 ? (
          <p className="mt-1 flex flex-wrap items-center gap-x-2 text-xs text-muted-foreground">
            {meta.map((item, i) => (
              <Fragment key={i}>
                {i > 0 ? <span aria-hidden="true">·</span> : null}
                {item}
              </Fragment>
            ))}
          </p>
        ) : null}
      </div>
      {editable ? (
        <button
          type="button"
          className={iconButton}
          title={data.archived ? t("deleteClientTitle") : t("archiveClientTitle")}
          aria-label={data.archived ? t("deleteClientTitle") : t("archiveClientTitle")}
          disabled={!actions.canArchiveOrDelete}
          onClick={actions.startArchiveOrDelete}
        >
          {data.archived ? <Trash2 aria-hidden="true" className="h-4 w-4" /> : <Archive aria-hidden="true" className="h-4 w-4" />}
        </button>
      ) : null}
    </div>
  );
}
