// `WarRoomsTab`: every war room of the workspace, open and closed, in one
// sortable list; a row opens its room. Rooms are opened from an incident or
// a change, which send the page here with the room to show.
import { Siren, Users } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { useWarRooms } from "../../api/resources/clients/war-rooms";
import { cn } from "../../lib/cn";
import { COLOR_PALETTE_BY_ID } from "../../lib/palette";
import { EmptyState } from "../../ui/blocks/empty-state";
import { LoadFailedState } from "../../ui/blocks/load-failed-state";
import { chip, focusRing } from "../../ui/design/recipes";
import { SidewaysScroller } from "../../ui/frame/sideways-overflow";
import { ClientCell, SortHeader } from "../../domains/support/list-cells";
import { formatSupportDate, formatTimeAgo } from "../../domains/support/list-format";
import { tintStyle } from "../../domains/support/list-vocabulary";
import { recordsOf } from "../../domains/support/incident-record";
import { WarRoomModal } from "../../domains/support/war-room/war-room-modal";
import { activeParticipantCount, isRoomOpen, readWarRoom } from "../../domains/support/war-room/war-room-record";
import { DEFAULT_WAR_ROOM_SORT, nextWarRoomSort, sortWarRooms, type WarRoomSort, type WarRoomSortField } from "../../domains/support/war-room/war-room-sort";

export type WarRoomsTabProps = { canEdit: boolean; deepLinkedId: string | null; onClearDeepLink: () => void };

const GRID = "grid grid-cols-[140px_minmax(200px,1fr)_110px_220px_130px_100px_80px] items-center gap-3 px-3";
const OPEN_COLOR = COLOR_PALETTE_BY_ID.terracotta.hex;
const CLOSED_COLOR = COLOR_PALETTE_BY_ID.slate.hex;

export function WarRoomsTab({ canEdit, deepLinkedId, onClearDeepLink }: WarRoomsTabProps) {
  const { t, i18n } = useTranslation("support");
  const query = useWarRooms();
  const [sort, setSort] = useState<WarRoomSort>(DEFAULT_WAR_ROOM_SORT);
  const [openId, setOpenId] = useState<string | null>(null);
  const rooms = useMemo(() => recordsOf(query.data).map(readWarRoom), [query.data]);
  const shown = useMemo(() => sortWarRooms(rooms, sort, i18n.language), [rooms, sort, i18n.language]);

  // A link opens its room at once, whether or not the list holds it.
  useEffect(() => {
    if (!deepLinkedId) return;
    setOpenId(deepLinkedId);
    onClearDeepLink();
  }, [deepLinkedId, onClearDeepLink]);

  const modal = <WarRoomModal roomId={openId} open={openId !== null} onClose={() => setOpenId(null)} canEdit={canEdit} />;
  if (query.isLoading) return <><p className="py-8 text-center text-sm text-muted-foreground">{t("common:loading")}</p>{modal}</>;
  if (query.isError && rooms.length === 0) return <><LoadFailedState message={t("warRoomsLoadFailed")} onRetry={() => void query.refetch()} />{modal}</>;
  if (rooms.length === 0) return <><EmptyState icon={Siren} title={t("warRoomsEmptyTitle")} description={t("warRoomsEmptyBody")} />{modal}</>;

  const header = (label: string, field: WarRoomSortField, className?: string) => (
    <SortHeader label={label} field={field} current={sort.field} dir={sort.dir} onSort={(f) => setSort((s) => nextWarRoomSort(s, f as WarRoomSortField))} className={className} />
  );
  return (
    <div className="flex flex-col gap-3">
      <p className="text-sm text-muted-foreground">{t("warRoomCount", { count: rooms.length })}</p>
      <SidewaysScroller className="rounded-md border border-border bg-card">
        <div className="min-w-[1100px]" role="table" aria-label={t("tabWarRooms")} data-tour="support-war-room-table">
          <div role="row" className={cn(GRID, "h-9 border-b border-border bg-muted/40 text-muted-foreground")}>
            {header(t("columnId"), "id")}
            {header(t("columnTitle"), "title")}
            {header(t("columnStatus"), "status")}
            {header(t("columnSubject"), "subject")}
            {header(t("columnClient"), "client")}
            {header(t("warRoomsColumnPeople"), "people")}
            <span className="text-right">{header(t("columnCreated"), "created")}</span>
          </div>
          {shown.map((room) => {
            const open = isRoomOpen(room);
            return (
              <button
                key={room.id}
                type="button"
                role="row"
                data-war-room={room.roomNumber}
                className={cn(focusRing, GRID, "h-14 w-full border-b border-border/60 text-left text-sm hover:bg-muted/50")}
                onClick={() => setOpenId(room.id)}
              >
                <span role="cell" className="truncate font-mono text-xs">{room.roomNumber}</span>
                <span role="cell" className="truncate font-medium">{room.title}</span>
                <span role="cell">
                  <span className="inline-flex items-center rounded-full border px-2 py-0.5 text-xs whitespace-nowrap" style={tintStyle(open ? OPEN_COLOR : CLOSED_COLOR)}>
                    {open ? t("warRoomOpen") : t("warRoomClosed")}
                  </span>
                </span>
                <span role="cell" className="flex min-w-0 flex-col leading-tight">
                  <span className="truncate font-mono text-xs">{room.subjectNumber}</span>
                  {room.subjectTitle ? <span className="truncate text-[11px] text-muted-foreground/80">{room.subjectTitle}</span> : null}
                </span>
                <ClientCell name={room.clientName} t={t} />
                <span role="cell">
                  <span className={chip.sm} data-people={activeParticipantCount(room)}>
                    <Users aria-hidden="true" className="h-3 w-3" />
                    {activeParticipantCount(room)}
                  </span>
                </span>
                <span role="cell" className="flex flex-col text-right leading-tight">
                  <span className="text-xs">{formatTimeAgo(room.createdAt)}</span>
                  <span className="text-[11px] text-muted-foreground">{formatSupportDate(room.createdAt, "MMM d, HH:mm")}</span>
                </span>
              </button>
            );
          })}
        </div>
      </SidewaysScroller>
      {!canEdit ? <p className="text-xs text-muted-foreground">{t("warRoomsReadOnlyNote")}</p> : null}
      {modal}
    </div>
  );
}
