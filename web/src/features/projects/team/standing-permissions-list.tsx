// The standing permissions given for one repository: whom each covers, who
// gave it and whether it still applies, with a way to revoke it.
import { useTranslation } from "react-i18next";

import { errorMessage } from "../../../api/api-error";
import { idText } from "../../../api/records/identity";
import { useRevokeStandingGrant, useStandingGrants } from "../../../api/resources/communication/approval-requests";
import { useEmployeeNameLookup } from "../../../api/resources/people/organisation";
import { listOf } from "../../../api/resources/rest-resource";
import { buttonDanger } from "../../../ui/design/recipes";
import { cn } from "../../../lib/cn";
import { formatDate } from "../../../domains/projects/formatters";
import { toast } from "../../../ui/toast/toast-store";

export const STANDING_LAPSE_KEYS: Readonly<Record<string, string>> = {
  granter_inactive: "team:standingLapsedGranterInactive",
  granter_lost_right: "team:standingLapsedLostRight",
  chain_changed: "team:standingLapsedChainChanged",
  repo_public: "team:standingLapsedRepoPublic",
};

export const standingLapseKey = (reason: unknown): string => (typeof reason === "string" && STANDING_LAPSE_KEYS[reason]) || "team:standingLapsed";

type Grant = {
  id?: unknown;
  _id?: unknown;
  ai_ids?: unknown[];
  granted_by?: unknown;
  allow_merge?: boolean;
  created_at?: string;
  revoked_at?: string | null;
  status?: string;
  lapsed_reason?: string;
};

export function StandingPermissionsList({ repositoryId }: { repositoryId: string }) {
  const { t } = useTranslation("team");
  const { data } = useStandingGrants(repositoryId);
  const nameOf = useEmployeeNameLookup();
  const revoke = useRevokeStandingGrant();
  const grants = listOf<Grant>(data).filter((g) => !g.revoked_at);
  if (grants.length === 0) return null;
  const run = async (id: string) => {
    try {
      await revoke.mutateAsync(id);
      toast.success(t("standingRevoked"));
    } catch (error) {
      toast.error(errorMessage(error, t("standingRevokeFailed")));
    }
  };
  return (
    <div className="mt-2 rounded-md border border-border p-2">
      <p className="text-[11px] font-semibold tracking-wide text-muted-foreground uppercase">{t("standingTitle")}</p>
      <ul className="flex flex-col gap-2">
        {grants.map((g) => {
          const id = idText(g.id) || idText(g._id);
          const lapsed = g.status === "lapsed";
          return (
            <li key={id} className="flex flex-wrap items-start gap-2 text-xs">
              <div className="min-w-0 flex-1">
                <p className="text-foreground">{t("standingCovers", { names: (g.ai_ids ?? []).map((a) => nameOf(idText(a))).join(", ") })}</p>
                <p className="text-muted-foreground">
                  {[t("standingBy", { name: nameOf(idText(g.granted_by)) }), g.allow_merge ? t("standingMergeYes") : t("standingMergeNo"), formatDate(g.created_at)].join(" · ")}
                </p>
                <p className={cn(lapsed ? "text-amber" : "text-primary")}>{lapsed ? t(standingLapseKey(g.lapsed_reason)) : t("standingActive")}</p>
              </div>
              <button type="button" className={cn(buttonDanger, "h-7 px-2 text-xs")} disabled={revoke.isPending} onClick={() => void run(id)}>
                {t("standingRevoke")}
              </button>
            </li>
          );
        })}
      </ul>
    </div>
  );
}
