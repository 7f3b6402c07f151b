// The client filter drawn from clients and statuses it is given: "all"
// first, then the clients grouped by status with a dot, an upper-case label
// and a count each.
import { Users } from "lucide-react";
import { useTranslation } from "react-i18next";

import { translateSystemLabel } from "../../../api/records/system-labels";
import { usePopupLayer } from "../../../ui/layers/use-popup-layer";
import { clientGroups, type ClientLike, type ClientStatusLike } from "./client-groups";
import { ColorDot, FilterListbox } from "../../../ui/selects/filter-listbox";
import { FilterTrigger } from "../../../ui/selects/filter-trigger";
import { GroupHeading, OptionRow } from "../../../ui/selects/list-parts";

export type ClientFilterViewProps = {
  clients: readonly ClientLike[];
  statuses: readonly ClientStatusLike[];
  value: string;
  onChange: (value: string) => void;
  allLabel?: string;
  ariaLabel?: string;
  minWidth?: number;
  extraClients?: Readonly<Record<string, string>>;
  excludeArchived?: boolean;
  "data-tour"?: string;
};

export function ClientFilterView({
  clients,
  statuses,
  value,
  onChange,
  allLabel,
  ariaLabel,
  minWidth = 170,
  extraClients,
  excludeArchived = true,
  "data-tour": dataTour,
}: ClientFilterViewProps) {
  const { t } = useTranslation("common");
  const { open, toggle, close, buttonRef: triggerRef, panelRef } = usePopupLayer();

  const groups = clientGroups(clients, statuses, { excludeArchived, extraClients });
  const all = allLabel ?? t("allClients");
  const chosenGroup = groups.find((g) => g.clients.some((c) => c.id === value));
  const chosen = chosenGroup?.clients.find((c) => c.id === value);
  const neutral = value === "all" || !chosen;
  const groupLabel = (name: string | undefined) => (name ? translateSystemLabel(name, "status") : t("otherGroup"));
  const choose = (id: string) => {
    onChange(id);
    close();
  };

  return (
    <>
      <FilterTrigger
        triggerRef={triggerRef}
        open={open}
        tooltip={chosen?.name ?? ariaLabel ?? all}
        active={!neutral}
        icon={Users}
        narrowAt={1100}
        className="@max-[1100px]/filters:min-w-0!"
        data-filter-trigger=""
        data-tour={dataTour}
        aria-label={ariaLabel ?? all}
        style={{ minWidth }}
        onClick={toggle}
      >
        {!neutral && chosenGroup ? <ColorDot color={chosenGroup.color} /> : null}
        <span className="truncate">{chosen?.name ?? all}</span>
      </FilterTrigger>
      {open ? (
        <FilterListbox anchorRef={triggerRef} panelRef={panelRef} label={ariaLabel ?? all} minWidth={240} maxHeight={420}>
          <OptionRow chosen={value === "all"} onClick={() => choose("all")}>
            {all}
          </OptionRow>
          <hr role="separator" className="my-1 border-border" />
          {groups.map((group) => (
            <div key={group.key} role="group" aria-label={groupLabel(group.status?.name)}>
              <GroupHeading count={group.clients.length}>
                <span className="inline-flex items-center gap-1.5">
                  <span aria-hidden="true" className="h-2 w-2 rounded-full" style={{ backgroundColor: group.color }} />
                  {groupLabel(group.status?.name)}
                </span>
              </GroupHeading>
              {group.clients.map((client) => (
                <OptionRow key={client.id} chosen={client.id === value} className="pl-6" onClick={() => choose(client.id)}>
                  <span className="min-w-0 flex-1 truncate">{client.name}</span>
                </OptionRow>
              ))}
            </div>
          ))}
        </FilterListbox>
      ) : null}
    </>
  );
}
