// A card's save: the change is sent, and the user is told that it was saved
// or, in the service's own words where it gave any, why not. Whether it was
// saved decides if the card leaves editing.
import { serviceWords } from "../../../api/api-error";
import { toast } from "../../../ui/toast/toast-store";

export type ProjectPatch = (data: Record<string, unknown>) => Promise<unknown>;

export async function patchAndTell(patch: ProjectPatch, data: Record<string, unknown>, saved: string, failed: string): Promise<boolean> {
  try {
    await patch(data);
    toast.success(saved);
    return true;
  } catch (error) {
    toast.error(serviceWords(error, failed));
    return false;
  }
}
