// Sharing a notebook: what new people may do, the current shares with a
// switch between viewing and drawing, and the workspace's people to pick
// from (no AI employees, only people who can sign in, never the user).
import { Check, Eye, PenLine, X } from "lucide-react";
import { useMemo, useState } from "react";
import { useTranslation } from "react-i18next";

import { field, segmentedActive, segmentedOption, segmentedTrack } from "../../ui/design/recipes";
import { Modal } from "../../ui/dialogs/modal";
import { leadingInitials } from "../../ui/selects/initials";
import { useEmployees } from "../../api/resources/people/organisation";
import { useShareNotebook, useUnshareNotebook, type Notebook } from "../../api/resources/work/notebooks";
import { cn } from "../../lib/cn";
import { useAuthStore } from "../../stores/auth-store";
import { toastFailure } from "../../ui/toast/toast-store";

const DIRECTORY_LIMIT = 100;

export function ShareDialog({ notebook, onClose }: { notebook: Notebook; onClose: () => void }) {
  const { t } = useTranslation("notebook");
  const [canWrite, setCanWrite] = useState(false);
  const [search, setSearch] = useState("");
  const me = useAuthStore((s) => s.employee?.platform_user_id ?? null);
  const employees = useEmployees();
  const share = useShareNotebook();
  const unshare = useUnshareNotebook();
  const busy = share.isPending || unshare.isPending;
  const shares = notebook.shared_with ?? [];
  const sharedIds = new Set(shares.map((s) => s.user_id));

  const people = useMemo(() => {
    const text = search.trim().toLowerCase();
    return (employees.data ?? [])
      .filter((e) => e.kind !== "ai" && e.platform_user_id != null && String(e.platform_user_id) !== me)
      .filter((e) => (e.name ?? "").toLowerCase().includes(text))
      .slice(0, DIRECTORY_LIMIT);
  }, [employees.data, search, me]);

  const run = async (change: () => Promise<unknown>) => {
    try {
      await change();
    } catch (error) {
      toastFailure(error, t("shareFailed"));
    }
  };
  const stop = (userId: string) => run(() => unshare.mutateAsync({ id: notebook._id, userId }));
  const give = (userId: string, write: boolean) => run(() => share.mutateAsync({ id: notebook._id, userIds: [userId], canWrite: write }));

  return (
    <Modal open onClose={onClose} size="sm" title={t("shareTitle")} description={t("shareDescription")}>
      <div className="flex flex-col gap-4 text-sm">
        <p className="text-muted-foreground">{t("shareHint")}</p>
        <div className="flex items-center justify-between gap-3">
          <span className="text-muted-foreground">{t("newPeopleCan")}</span>
          <div role="radiogroup" aria-label={t("newPeopleCan")} className={segmentedTrack}>
            {[false, true].map((write) => (
              <button
                key={String(write)}
                type="button"
                role="radio"
                aria-checked={canWrite === write}
                className={cn(segmentedOption, canWrite === write && segmentedActive)}
                onClick={() => setCanWrite(write)}
              >
                {t(write ? "draw" : "view")}
              </button>
            ))}
          </div>
        </div>
        {shares.length > 0 ? (
          <ul className="flex flex-wrap gap-1.5">
            {shares.map((s) => {
              const name = s.name || t("someone");
              return (
                <li key={s.user_id} className="inline-flex items-center gap-1 rounded-full border border-border bg-muted px-2 py-0.5">
                  <button
                    type="button"
                    disabled={busy}
                    aria-label={t(s.can_write ? "viewOnly" : "letDraw", { name })}
                    title={t(s.can_write ? "viewOnly" : "letDraw", { name })}
                    onClick={() => void give(s.user_id, !s.can_write)}
                    className="inline-flex items-center gap-1"
                  >
                    {s.can_write ? <PenLine aria-hidden="true" className="h-3.5 w-3.5" /> : <Eye aria-hidden="true" className="h-3.5 w-3.5" />}
                    <span>{name}</span>
                  </button>
                  <button type="button" disabled={busy} aria-label={t("stopSharing", { name })} title={t("stopSharing", { name })} onClick={() => void stop(s.user_id)}>
                    <X aria-hidden="true" className="h-3.5 w-3.5 text-muted-foreground" />
                  </button>
                </li>
              );
            })}
          </ul>
        ) : null}
        <input className={field} value={search} placeholder={t("searchPeople")} aria-label={t("searchPeople")} onChange={(e) => setSearch(e.target.value)} />
        {employees.isError ? (
          <p className="text-muted-foreground">{t("noDirectory")}</p>
        ) : (
          <ul className="flex max-h-72 flex-col gap-0.5 overflow-y-auto">
            {people.length === 0 && !employees.isLoading ? <li className="px-2 py-2 text-muted-foreground">{t("nobodyFound")}</li> : null}
            {people.map((person) => {
              const userId = String(person.platform_user_id);
              const shared = sharedIds.has(userId);
              return (
                <li key={userId}>
                  <button
                    type="button"
                    disabled={busy}
                    aria-pressed={shared}
                    onClick={() => void (shared ? stop(userId) : give(userId, canWrite))}
                    className="flex w-full items-center gap-3 rounded-md px-2 py-1.5 text-left hover:bg-muted"
                  >
                    <span aria-hidden="true" className="flex h-7 w-7 shrink-0 items-center justify-center rounded-full bg-secondary text-xs font-semibold">
                      {leadingInitials(person.name ?? "")}
                    </span>
                    <span className="min-w-0 flex-1">
                      <span className="block truncate text-foreground">{person.name}</span>
                      <span className="block truncate text-xs text-muted-foreground">{person.job_title ?? ""}</span>
                    </span>
                    {shared ? <Check aria-hidden="true" className="h-4 w-4 text-primary" /> : null}
                  </button>
                </li>
              );
            })}
          </ul>
        )}
      </div>
    </Modal>
  );
}
