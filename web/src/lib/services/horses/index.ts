// The horses service: the single entry to the backend's horse records, with offline copies, queued
// changes, shares, transfers and the access rules of shared horses.

export {
  accessFromPermission,
  canViewSection,
  DEFAULT_SHARE_ACCESS,
  FULL_SHARE_ACCESS,
  getHorseAccess,
  hasEditAccess,
  isHorseOwner,
  permissionFromAccess,
} from './access';
export { getHorse, HORSE_NOT_FOUND_OFFLINE } from './get-horse';
export { getHorses, INVALID_HORSES_RESPONSE } from './get-horses';
export { getHorseAnalyses } from './horse-analyses';
export { createHorse, deleteHorse, HORSE_DELETED_PENDING_SYNC, updateHorse } from './horse-changes';
export { getHorseShares, removeHorseShare, shareHorse, updateHorseShare } from './horse-shares';
export {
  acceptHorseTransfer,
  acceptTransferByToken,
  cancelHorseTransfer,
  getHorseTransfer,
  getIncomingTransfers,
  initiateHorseTransfer,
} from './horse-transfers';
export { horsePath, isTemporaryHorseId } from './paths';
export {
  HORSES,
  SHARE_SECTIONS,
  type AccessLevel,
  type Horse,
  type HorseAccess,
  type HorseFields,
  type HorseShare,
  type IncomingTransfer,
  type PendingHorseTransfer,
  type SharePermission,
  type ShareSection,
} from './types';
