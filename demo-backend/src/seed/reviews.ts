import type { StoredReview } from '../reviews/model.ts'
import type { SeedClock } from './time.ts'

type ReviewRow = [daysAgo: number, author: string | null, pet: string | null, rating: number, comment: string | null]

const AN_BINH: ReviewRow[] = [
  [1, 'Phạm Minh Khoa', 'Lu', 5, 'Bác sĩ Minh khám rất kỹ, giải thích rõ ràng từng chỉ số. Bé Lu về nhà ăn ngon trở lại.'],
  [2, 'Ngô Đức Thịnh', 'Mực', 5, 'Tiêm phòng nhanh gọn, nhân viên nhắc lịch tái chủng qua ứng dụng rất tiện.'],
  [3, 'Huỳnh Mỹ Linh', 'Mướp', 4, 'Phòng khám sạch sẽ, chỉ có điều hôm đó đông nên phải chờ gần 30 phút.'],
  [5, 'Trần Thị Ngọc Ánh', 'Bơ', 5, 'Bơ nôn cả đêm, sáng đưa vào được siêu âm và truyền dịch ngay. Cảm ơn cả ê-kíp rất nhiều!'],
  [6, null, null, 4, 'Giá cả hợp lý, có bảng giá rõ ràng trước khi làm dịch vụ.'],
  [8, 'Hoàng Gia Bảo', 'Na', 3, 'Tắm sấy ổn nhưng mèo nhà mình về vẫn còn hơi ẩm lông.'],
  [11, 'Bùi Quốc Huy', 'Tôm', 5, null],
  [13, 'Nguyễn Thảo Vy', 'Đậu', 5, 'Bé Đậu sợ kim tiêm mà các bạn dỗ rất khéo, không kêu tiếng nào.'],
  [16, 'Đặng Thu Trang', 'Vàng', 4, 'Bác sĩ tư vấn chế độ ăn cho chó già rất có tâm. Mong phòng khám mở thêm giờ buổi tối.'],
  [19, 'Lê Hoàng Nam', 'Miu', 5, 'Lần thứ ba đưa Miu đến, lần nào cũng hài lòng.'],
  [23, 'Phan Thị Hồng', 'Bông', 2, 'Đặt lịch 9 giờ nhưng 9 giờ 40 mới được khám, không ai báo trước.'],
  [27, 'Võ Thành Đạt', 'Rex', 5, 'Rex bị chướng bụng, phòng khám xử lý kịp thời. Rất biết ơn bác sĩ trực hôm đó.'],
  [31, null, 'Mochi', 4, null],
  [36, 'Trương Văn Lộc', 'Sóc', 4, 'Ít nơi nhận khám chuột hamster, ở đây bác sĩ vẫn khám cẩn thận.'],
  [42, 'Phạm Minh Khoa', 'Mochi', 5, 'Triệt sản cho Mochi, theo dõi hậu phẫu chu đáo, có gọi điện hỏi thăm ngày hôm sau.'],
  [48, 'Nguyễn Hải Yến', 'Gấu', 5, 'Nhân viên lễ tân thân thiện, chỗ để xe rộng rãi.'],
  [55, 'Đỗ Minh Tuấn', 'Bim', 1, 'Hẹn lấy kết quả xét nghiệm trong ngày nhưng tới hôm sau mới có.'],
  [63, 'Lâm Ngọc Trâm', 'Mimi', 5, 'Dịch vụ khám tại nhà rất tiện cho người bận rộn như mình.'],
  [71, 'Hoàng Gia Bảo', 'Na', 4, 'Bác sĩ phát hiện sớm viêm da do nấm, điều trị 2 tuần là khỏi.'],
  [80, 'Vũ Thị Thanh', 'Lucky', 3, 'Khám ổn nhưng thuốc hơi đắt so với chỗ khác.'],
  [92, 'Ngô Đức Thịnh', 'Mực', 5, 'Tẩy giun, tiêm phòng đầy đủ, có sổ theo dõi điện tử rất tiện.'],
  [105, null, null, 5, null],
  [118, 'Trần Quốc Bảo', 'Kem', 4, 'Không gian thoáng, có khu riêng cho mèo nên bé đỡ sợ.'],
  [134, 'Huỳnh Mỹ Linh', 'Cún', 5, 'Shiba nhà mình nghịch mà các bạn vẫn kiên nhẫn. Sẽ quay lại!'],
  [150, 'Lê Thu Hà', 'Su Su', 4, 'Bác sĩ nhẹ nhàng, giải thích kỹ trước khi tiêm.'],
]

const MAI_SPA: ReviewRow[] = [
  [2, 'Lý Thanh Tâm', 'Bánh Bao', 5, 'Cắt tỉa đẹp đúng kiểu mình muốn, Bánh Bao thơm cả tuần.'],
  [9, 'Cao Ngọc Hân', 'Snow', 4, 'Spa sạch, nhân viên nhẹ nhàng với mèo. Giá hơi cao một chút.'],
  [20, 'Đinh Công Sơn', 'Lucky', 3, null],
]

function reviews(providerId: string, prefix: string, rows: ReviewRow[], clock: SeedClock): StoredReview[] {
  return rows.map(([daysAgo, authorName, petName, rating, comment], index) => ({
    id: `review-${prefix}-${String(index + 1).padStart(2, '0')}`,
    providerId,
    authorName,
    authorAvatarUrl: null,
    petName,
    rating,
    comment,
    createdAt: clock.at(-daysAgo, `${String(8 + (index % 12)).padStart(2, '0')}:${index % 2 === 0 ? '15' : '45'}`),
  }))
}

export function seedReviews(clock: SeedClock): StoredReview[] {
  return [...reviews('prov-an-binh', 'ab', AN_BINH, clock), ...reviews('prov-mai-spa', 'mai', MAI_SPA, clock)]
}
