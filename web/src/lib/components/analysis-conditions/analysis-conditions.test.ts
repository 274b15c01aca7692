import { fireEvent, render, screen, waitFor } from '@testing-library/svelte';
import { beforeEach, describe, expect, it, vi } from 'vitest';

const calls = vi.hoisted(() => ({ updateAnalysisDetails: vi.fn(), toastError: vi.fn() }));
vi.mock('$lib/services/analysis', () => ({ updateAnalysisDetails: calls.updateAnalysisDetails }));
vi.mock('svelte-sonner', () => ({ toast: { error: calls.toastError } }));

const { default: AnalysisConditions } = await import('./analysis-conditions.svelte');

const pressed = (field: string) =>
  [...screen.getByTestId(`condition-${field}`).querySelectorAll('[data-state="on"]')].map((item) =>
    item.textContent?.trim(),
  );

beforeEach(() => {
  vi.clearAllMocks();
  vi.spyOn(console, 'error').mockImplementation(() => {});
});

describe('editing the recording conditions', () => {
  it('shows a change at once and sends it; pressing the pressed option again clears it', async () => {
    calls.updateAnalysisDetails.mockResolvedValue({});
    render(AnalysisConditions, { props: { analysis: { analysisId: 'a1', nerveBlock: null } } });
    const [yes] = screen.getAllByRole('radio', { name: 'Yes' }) as [HTMLElement];
    await fireEvent.click(yes);
    expect(calls.updateAnalysisDetails).toHaveBeenCalledWith('a1', { nerveBlock: true });
    await waitFor(() => expect(pressed('nerveBlock')).toEqual(['Yes']));
    expect(
      screen.getByPlaceholderText('Which block, on which leg, how long before the video…'),
    ).toBeInTheDocument();
    await fireEvent.click(yes);
    expect(calls.updateAnalysisDetails).toHaveBeenLastCalledWith('a1', { nerveBlock: null });
    await waitFor(() => expect(pressed('nerveBlock')).toEqual([]));
  });

  it('puts the earlier value back and tells the user when the save is refused', async () => {
    calls.updateAnalysisDetails.mockRejectedValue(new Error('offline'));
    render(AnalysisConditions, { props: { analysis: { analysisId: 'a1', surface: 'soft' } } });
    await fireEvent.click(screen.getByRole('radio', { name: 'Hard' }));
    await waitFor(() => expect(calls.toastError).toHaveBeenCalledWith('Could not save. Please try again.'));
    expect(pressed('surface')).toEqual(['Soft']);
  });
});
